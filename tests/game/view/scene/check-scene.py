#!/usr/bin/env python3
"""check-scene.py RGB WIDTH HEIGHT READY SHOT

Checks one tactical picture of the scene program, both the back buffer it
dumped before Refresh and the screenshot of the root window (RGB, WIDTH x
HEIGHT) the conformance runner took, against what this script projects on
its own, in double precision, from the camera the game uses: the eye 100
units back and 20 up, tilted down 20 degrees, turned by the yaw; a frustum
of (-3, 3, -2, 2) at the near distance 3 on a 640 x 480 viewport.

Each listed object must show its colour class at its centre; the 18 green
grid lines, the blue target box and the red hover box must be where their
cells project; the nebula band fills rows 188-479; above it every pixel
that no object, line, box, star or effect explains must be black. Both
pictures are kept as PNG in $CORVANE_ARTIFACTS, named by rasterizer and
picture.
"""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 640, 480
DEGREES = 0.01745328
TILT = 0.3490656
BAND_TOP = 188


def project(yaw, x, y, z):
    b = -yaw * DEGREES
    x1, z1 = math.cos(b) * x + math.sin(b) * z, -math.sin(b) * x + math.cos(b) * z
    y2, z2 = math.cos(TILT) * y - math.sin(TILT) * z1, math.sin(TILT) * y + math.cos(TILT) * z1
    ex, ey, ez = x1, y2 - 20.0, z2 - 100.0
    w = -ez
    if w <= 3.0:
        return None
    return (WIDTH * ex / (2 * w) + WIDTH / 2, HEIGHT / 2 - HEIGHT * 1.5 * ey / (2 * w), w)


def is_class(c, name):
    r, g, b = c
    if name == "any":
        return True
    if name == "lit":
        return max(c) > 12
    if name == "warm":
        return r > 90 and r >= b + 40
    if name == "red":
        return r > 80 and r > 2 * g and r > 2 * b
    if name == "white":
        return min(c) > 60
    if name == "green":
        return g >= 120 and g > r + 60 and g > b + 60
    if name == "blue":
        return b >= 90 and b > r + 50 and b > g + 50
    if name == "redbox":
        return r >= 90 and r > g + 50 and r > b + 50
    return False


class Picture:
    def __init__(self, pixels, width, origin):
        self.pixels, self.width, self.origin = pixels, width, origin

    def at(self, x, y):
        x, y = int(x) + self.origin[0], int(y) + self.origin[1]
        if not (0 <= x - self.origin[0] < WIDTH and 0 <= y - self.origin[1] < HEIGHT):
            return (0, 0, 0)
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def near(self, x, y, name, reach=1):
        return any(is_class(self.at(x + dx, y + dy), name)
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))

    def png(self, path):
        rows = []
        for y in range(HEIGHT):
            row = bytearray(b"\0")
            for x in range(WIDTH):
                row += bytes(self.at(x, y))
            rows.append(bytes(row))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


class Listing:
    def __init__(self, path):
        self.origin, self.dump, self.yaw, self.picture, self.rasterizer, self.busy = (0, 0), "-", 0, "?", "?", 0
        self.objects, self.stars, self.beams, self.boxes, self.move = [], [], [], [], None
        with open(path) as f:
            for line in f:
                w = line.split()
                if not w:
                    continue
                if w[0] == "origin":
                    self.origin = (int(w[1]), int(w[2]))
                elif w[0] == "dump":
                    self.dump = w[1]
                elif w[0] == "yaw":
                    self.yaw = int(w[1])
                elif w[0] == "picture":
                    self.picture, self.rasterizer = w[1], w[2]
                elif w[0] == "busy":
                    self.busy = int(w[1])
                elif w[0] == "object":
                    self.objects.append((w[1], float(w[2]), float(w[3]), float(w[4]), float(w[5]), " ".join(w[6:])))
                elif w[0] == "star":
                    self.stars.append(tuple(float(v) for v in w[1:4]))
                elif w[0] == "beam":
                    self.beams.append(tuple(float(v) for v in w[1:5]))
                elif w[0] in ("target", "hover") and int(w[1]) >= 0 and int(w[2]) >= 0:
                    box = (w[0], int(w[1]), int(w[2]))
                    if box not in self.boxes:
                        self.boxes.append(box)
                elif w[0] == "move":
                    self.move = (int(w[1]), int(w[2]))


def segment(yaw, a, b, steps):
    pa, pb = project(yaw, *a), project(yaw, *b)
    if not pa or not pb:
        return []
    return [(pa[0] + (pb[0] - pa[0]) * t / steps, pa[1] + (pb[1] - pa[1]) * t / steps) for t in range(steps + 1)]


def grid_lines():
    for i in range(9):
        k = -40.0 + 10 * i
        yield (k, 0.0, -40.0), (k, 0.0, 40.0)
        yield (-40.0, 0.0, k), (40.0, 0.0, k)


def box_edges(column, row):
    cx, cz = 10.0 * column - 35, 10.0 * row - 35
    corners = [(cx - 5, cz + 5), (cx + 5, cz + 5), (cx + 5, cz - 5), (cx - 5, cz - 5)]
    for i in range(4):
        j = (i + 1) % 4
        for y in (0.1, 10.1):
            yield (corners[i][0], y, corners[i][1]), (corners[j][0], y, corners[j][1])
        yield (corners[i][0], 0.1, corners[i][1]), (corners[i][0], 10.1, corners[i][1])


class Checker:
    def __init__(self, listing, label):
        self.l, self.label, self.failures = listing, label, 0
        yaw = listing.yaw
        # Where pictures of objects and effects may lie: discs on the window.
        self.discs = []
        for _, x, y, z, radius, _ in listing.objects:
            p = project(yaw, x, y, z)
            if p:
                self.discs.append((p[0], p[1], 1.25 * 360 * radius / p[2] + 4))
        for x1, z1, x2, z2 in listing.beams:
            p = project(yaw, x2, 0, z2)
            if p:
                self.discs.append((p[0], p[1], 70))  # the sparks

    def report(self, passed, text):
        self.failures += 0 if passed else 1
        print(f"{'PASS' if passed else 'FAIL'} scene {self.l.rasterizer} {self.l.picture} {self.label}: {text}")

    def covered(self, x, y):
        return any((x - cx) ** 2 + (y - cy) ** 2 <= r * r for cx, cy, r in self.discs)

    def lines_shown(self, picture, lines, colour, what, share):
        for a, b in lines:
            points = [p for p in segment(self.l.yaw, a, b, 40)[2:-2] if not self.covered(*p)
                      and 0 <= p[0] < WIDTH and 0 <= p[1] < HEIGHT]
            if not points:
                continue
            seen = sum(picture.near(x, y, colour) for x, y in points)
            if seen < share * len(points):
                self.report(False, f"{what} from {a} to {b}: {seen} of {len(points)} points {colour}")
                return
        self.report(True, f"{what} where the camera puts them")

    def run(self, picture):
        l = self.l
        lit = sum(max(picture.at(x, y)) > 12 for y in range(0, HEIGHT, 4) for x in range(0, WIDTH, 4))
        self.report(lit > WIDTH * HEIGHT / 16 / 20, f"not blank ({lit} of {WIDTH * HEIGHT // 16} samples lit)")
        if not l.busy:
            for colour, x, y, z, radius, name in l.objects:
                p = project(l.yaw, x, y, z)
                if colour == "-" or not p:
                    continue
                # A few pixels around the centre, fewer for models only a few pixels across.
                reach = 2 if 360 * radius / p[2] > 5 else 1
                samples = [picture.at(p[0] + dx, p[1] + dy) for dx in range(-reach, reach + 1)
                           for dy in range(-reach, reach + 1)]
                hits = sum(is_class(c, colour) for c in samples)
                self.report(hits >= (10 if reach == 2 else 2), f"{name} at ({p[0]:.0f}, {p[1]:.0f}) {colour}: "
                            f"{hits} of {len(samples)}, centre {samples[len(samples) // 2]}")
        self.lines_shown(picture, list(grid_lines()), "green", "grid lines", 0.7)
        for kind, column, row in l.boxes:
            self.lines_shown(picture, list(box_edges(column, row)), "blue" if kind == "target" else "redbox",
                             f"{kind} box at ({column}, {row})", 0.4)
        band = sum(max(picture.at(x, y)) > 8 for y in range(BAND_TOP + 2, BAND_TOP + 50, 2) for x in range(0, WIDTH, 2))
        self.report(band > 0.05 * 24 * WIDTH / 2, f"nebula clouds at the top of the band ({band} samples)")
        self.check_black_above_band(picture)

    def check_black_above_band(self, picture):
        l = self.l
        allowed = bytearray(WIDTH * BAND_TOP)

        def allow(x, y, reach):
            for yy in range(int(y) - reach, int(y) + reach + 1):
                for xx in range(int(x) - reach, int(x) + reach + 2):
                    if 0 <= xx < WIDTH and 0 <= yy < BAND_TOP:
                        allowed[yy * WIDTH + xx] = 1
        for cx, cy, r in self.discs:
            for yy in range(max(0, int(cy - r)), min(BAND_TOP, int(cy + r) + 1)):
                for xx in range(max(0, int(cx - r)), min(WIDTH, int(cx + r) + 1)):
                    if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                        allowed[yy * WIDTH + xx] = 1
        for star in l.stars:
            p = project(l.yaw, *star)
            if p and -3 <= p[0] < WIDTH + 3 and -3 <= p[1] < BAND_TOP + 3:
                allow(p[0], p[1], 2)
        lines = list(grid_lines())
        for kind, column, row in l.boxes:
            lines += list(box_edges(column, row))
        lines += [((x1, 0, z1), (x2, 0, z2)) for x1, z1, x2, z2 in l.beams]
        for a, b in lines:
            for x, y in segment(l.yaw, a, b, 400):
                allow(x, y, 2)
        stray = [(x, y) for y in range(BAND_TOP) for x in range(WIDTH)
                 if not allowed[y * WIDTH + x] and max(picture.at(x, y)) > 8]
        self.report(not stray, f"black above the band where nothing is expected ({len(stray)} stray pixels"
                    + (f", first at {stray[0]}: {picture.at(*stray[0])})" if stray else ")"))


def main():
    rgb_path, width, height, ready_path, shot = sys.argv[1:6]
    width = int(width)
    listing = Listing(ready_path)
    artifacts = os.environ.get("CORVANE_ARTIFACTS")
    failures = 0
    if listing.dump != "-":
        with open(os.path.join(os.path.dirname(ready_path), listing.dump), "rb") as f:
            back = Picture(f.read(), WIDTH, (0, 0))
        checker = Checker(listing, "back buffer")
        checker.run(back)
        failures += checker.failures
        if artifacts:
            back.png(os.path.join(artifacts, f"{listing.rasterizer}-{listing.picture}-backbuffer.png"))
    with open(rgb_path, "rb") as f:
        screen = Picture(f.read(), width, listing.origin)
    checker = Checker(listing, "screen")
    checker.run(screen)
    failures += checker.failures
    if artifacts:
        screen.png(os.path.join(artifacts, f"{listing.rasterizer}-{listing.picture}-screen.png"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
