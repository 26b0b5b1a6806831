"""The pictures the runs compare: the data tool's BMP files, screenshots of
the root window and the probes' captures, and colours as a 5-6-5 display
keeps them."""
import os
import struct


def read_bmp(path):
    """(width, height, rows) of a 24-bit or 8-bit BMP: rows of (r, g, b)."""
    with open(path, "rb") as file:
        data = file.read()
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


def quantize(c):
    """A colour as a 5-6-5 display keeps it."""
    return (c[0] & 0xF8, c[1] & 0xFC, c[2] & 0xF8)


class Screen:
    """A picture of 8-bit RGB pixels read at the window's client
    coordinates: a raw screenshot of the root window (ImageMagick's "import
    -window root -depth 8 rgb:SHOT") with the window's client origin, or a
    binary PPM (Screen.ppm) of the window alone."""

    def __init__(self, path, width, height, ox=0, oy=0, data=None):
        if data is None:
            with open(path, "rb") as f:
                data = f.read()
        self.data = data
        self.width, self.height = width, height
        self.ox, self.oy = ox, oy

    @classmethod
    def ppm(cls, path):
        with open(path, "rb") as f:
            parts = f.read().split(b"\n", 3)
        width, height = map(int, parts[1].split())
        return cls(path, width, height, data=parts[3])

    def raw(self, x, y):
        i = 3 * ((self.oy + y) * self.width + self.ox + x)
        return tuple(self.data[i:i + 3])

    def at(self, x, y):
        return quantize(self.raw(x, y))


class Art:
    """The data tool's pictures, from its staging folder (ART/bmp/NAME)."""

    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def image(self, name):
        """The rows of "bmp\\NAME" (NAME may start with "bmp/")."""
        name = name[4:] if name.startswith("bmp/") else name
        if name not in self.cache:
            self.cache[name] = read_bmp(os.path.join(self.folder, "bmp", name))[2]
        return self.cache[name]
