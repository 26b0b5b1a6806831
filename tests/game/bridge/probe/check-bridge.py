#!/usr/bin/env python3
"""check-bridge.py: reads the bridge probe's picture off a root screenshot.

  check-bridge.py panel SHOT ORIGIN_X ORIGIN_Y ART STATE KIND
      The panel of KIND (1-8) against its background from the data tool's
      staging folder ART, with the tick and condition light the state asks
      for; every digit it shows read back by template match against
      "bmp\\digits.bmp" and compared with the state line STATE. Text, the
      needle, the bars, the model and the map's box are masked.
  check-bridge.py region SHOT ORIGIN_X ORIGIN_Y X Y W H IMAGE SX SY
      The screen's client rectangle (X, Y, W, H) against the part of IMAGE
      at (SX, SY).

SHOT is a raw RGB screenshot of the 1024 x 768 root window. The display
keeps 5-6-5 pixels, so only the top 5, 6 and 5 bits are compared. Prints
PASS or FAIL lines and exits 1 on any failure.
"""
import os
import struct
import sys

SCREEN_W, SCREEN_H = 1024, 768
PANEL_W, PANEL_H = 320, 164


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    assert struct.unpack_from("<H", data, 28)[0] == 24, path
    row = (width * 3 + 3) & ~3
    pixels = []
    for y in range(height):
        start = offset + (height - 1 - y) * row
        line = data[start:start + width * 3]
        pixels.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)])
    return pixels


def q(c):
    return (c[0] >> 3, c[1] >> 2, c[2] >> 3)


class Screen:
    def __init__(self, path, ox, oy):
        with open(path, "rb") as f:
            self.data = f.read()
        self.ox, self.oy = ox, oy

    def at(self, x, y):
        sx, sy = self.ox + x, self.oy + y
        i = (sy * SCREEN_W + sx) * 3
        return tuple(self.data[i:i + 3])


def art(folder, name):
    return read_bmp(os.path.join(folder, "bmp", name))


def state_values(line):
    values = {}
    for word in line.split():
        if "=" in word:
            key, value = word.split("=", 1)
            values[key] = value
    return values


def digits_of(value, count):
    if value < 0:
        return [0] * count
    return [(value // 10 ** (count - 1 - i)) % 10 for i in range(count)]


def expected_digits(kind, s):
    """(x, y, digit) of every digit the panel shows, relative to the panel."""
    cells = []

    def three(x, y, value, places=(0, 12, 24)):
        for dx, d in zip(places, digits_of(value, 3)):
            cells.append((x + dx, y, d))

    heading = int(s["heading"])
    if kind == 1:
        three(175, 35, int(s["power"]))
    elif kind == 2:
        three(270, 81, heading)
        three(270, 52, int(s["torpedoes"]))
    elif kind == 3:
        cells.append((251, 69, max(0, int(s["warp"])) % 10))
        three(258, 42, heading, (0, 12, 25))
    elif kind == 4:
        three(175, 35, int(s["shields"]))
    elif kind == 5:
        for i, value in enumerate(int(v) for v in s["systems"].split(",")):
            three(277, 4 + 23 * i, value)
        gx, gy = int(s["gx"]), int(s["gy"])
        cells += [(120, 4, (gx // 8 + 1) % 10), (138, 4, (gy // 8 + 1) % 10),
                  (168, 4, gx % 8 + 1), (186, 4, gy % 8 + 1)]
        for y, key in ((27, "hours"), (50, "energy"), (73, "shields"), (96, "torpedoes"), (142, "cubes")):
            three(120, y, int(s[key]))
    elif kind == 6:
        for entry in s["map"].split(";"):
            if not entry:
                continue
            where, counts = entry.split(":")
            qx, qy = (int(v) for v in where.split("."))
            for i, count in enumerate(int(v) for v in counts.split(".")):
                cells.append((22 + 37 * qx + 12 * i, 20 + 18 * qy, count % 10))
    return cells


def masks(kind, s):
    """Rectangles (left, top, right, bottom inclusive) not compared."""
    if kind in (2, 3):
        return [(82 - 71, 82 - 71, 82 + 71, 82 + 71)]  # the needle
    if kind == 1:
        return [(43, 57, 274, 79)]
    if kind == 4:
        return [(44, 58, 273, 78)]
    if kind == 6:
        gx, gy = int(s["gx"]), int(s["gy"])
        x0, y0 = 22 + 37 * (gx // 8), 20 + 18 * (gy // 8)
        return [(x0, y0, x0 + 37, y0), (x0, y0 + 18, x0 + 37, y0 + 18),
                (x0, y0, x0, y0 + 18), (x0 + 37, y0, x0 + 37, y0 + 18)]
    if kind == 7:
        return [(8, 8, 165, 104), (173, 13, 307, 147)]
    if kind == 8:
        return [(0, 0, PANEL_W - 1, 157)]
    return []


def overlays(kind, s, folder):
    """(x, y, pixels) of the images the panel draws over its background."""
    tick = art(folder, "phaschek.bmp")
    if kind == 1:
        return [(22, 101 if s["mode"] == "0" else 130, tick)]
    if kind == 4:
        return [(81, 96 if s["up"] == "1" else 119, tick)]
    if kind == 5:
        lights = art(folder, "condlite.bmp")
        cell = {1: 0, 2: 38, 3: 76, 4: 114}.get(int(s.get("condition", "1")), 0)
        return [(119, 119, [row[cell:cell + 38] for row in lights])]
    return []


BACKGROUNDS = {1: "phasers.bmp", 2: "torpanel.bmp", 3: "navpanel.bmp", 4: "shields.bmp",
               5: "status.bmp", 6: "mappanel.bmp", 7: "computer.bmp", 8: "msgpanel.bmp"}


def check_panel(screen, folder, line, kind):
    s = state_values(line)
    left = 0 if kind <= 4 else 320
    top = 24
    expected = [list(row) for row in art(folder, BACKGROUNDS[kind])]
    for x, y, image in overlays(kind, s, folder):
        for dy, row in enumerate(image):
            expected[y + dy][x:x + len(row)] = row
    skip = set()
    for l, t, r, b in masks(kind, s):
        skip.update((x, y) for y in range(t, b + 1) for x in range(l, r + 1))
    strip = art(folder, "digits.bmp")
    templates = [[q(strip[y][12 * d + x]) for y in range(16) for x in range(12)] for d in range(10)]
    failures = 0
    for x, y, digit in expected_digits(kind, s):
        # Pixels under a mask (the map's box crosses the ship's quadrant) are left out.
        places = [(dx, dy) for dy in range(16) for dx in range(12) if (x + dx, y + dy) not in skip]
        shown = [q(screen.at(left + x + dx, top + y + dy)) for dx, dy in places]
        read = [d for d in range(10) if [templates[d][12 * dy + dx] for dx, dy in places] == shown]
        if read != [digit]:
            print(f"FAIL panel {kind}: the digit at ({x}, {y}) reads {read}, expected {digit}")
            failures += 1
        skip.update((x + dx, y + dy) for dy in range(16) for dx in range(12))
    wrong = []
    for y in range(PANEL_H):
        for x in range(PANEL_W):
            if (x, y) not in skip and q(screen.at(left + x, top + y)) != q(expected[y][x]):
                wrong.append((x, y))
    if wrong:
        print(f"FAIL panel {kind}: {len(wrong)} pixels differ from the art, first at {wrong[:5]}")
        failures += 1
    digits = len(expected_digits(kind, s))
    if not failures:
        print(f"PASS panel {kind}: background as the art, {digits} digits read back")
    return failures


def check_region(screen, x, y, w, h, image, sx, sy):
    wrong = [(x + dx, y + dy) for dy in range(h) for dx in range(w)
             if q(screen.at(x + dx, y + dy)) != q(image[sy + dy][sx + dx])]
    if wrong:
        print(f"FAIL region ({x}, {y}) {w}x{h}: {len(wrong)} pixels differ, first at {wrong[:5]}")
        return 1
    print(f"PASS region ({x}, {y}) {w}x{h}")
    return 0


def main():
    mode = sys.argv[1]
    screen = Screen(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    if mode == "panel":
        folder, line, kind = sys.argv[5], sys.argv[6], int(sys.argv[7])
        return 1 if check_panel(screen, folder, line, kind) else 0
    x, y, w, h = (int(v) for v in sys.argv[5:9])
    image = read_bmp(sys.argv[9])
    return 1 if check_region(screen, x, y, w, h, image, int(sys.argv[10]), int(sys.argv[11])) else 0


if __name__ == "__main__":
    sys.exit(main())
