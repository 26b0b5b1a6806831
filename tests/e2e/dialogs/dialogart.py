"""The pictures the dialog probe runs compare: the data tool's BMP files, the
probe's back-buffer captures, and colours as a 5-6-5 display keeps them."""
import struct


def read_bmp(path):
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bits = struct.unpack_from("<H", data, 28)[0]
    rows = []
    if bits == 24:
        stride = (width * 3 + 3) & ~3
        for y in range(height):
            base = offset + (height - 1 - y) * stride
            rows.append([(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x]) for x in range(width)])
    else:
        palette = [(data[54 + 4 * i + 2], data[54 + 4 * i + 1], data[54 + 4 * i]) for i in range(256)]
        stride = (width + 3) & ~3
        for y in range(height):
            base = offset + (height - 1 - y) * stride
            rows.append([palette[data[base + x]] for x in range(width)])
    return width, height, rows


def read_ppm(path):
    data = open(path, "rb").read()
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    pixels = parts[3]
    return width, height, lambda x, y: tuple(pixels[3 * (y * width + x): 3 * (y * width + x) + 3])


def quantize(c):
    return (c[0] & 0xF8, c[1] & 0xFC, c[2] & 0xF8)
