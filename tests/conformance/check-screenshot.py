#!/usr/bin/env python3
"""check-screenshot.py RGB WIDTH HEIGHT READY SHOT

Compares the check points a conformance run listed in its READY file with a
raw RGB screenshot of the root window. The display may keep 5-6-5 or 8-8-8
pixels, and the screenshot widens 5-6-5 channels in its own way, so only the
bits every depth keeps are compared: the top 5 of red and blue, 6 of green.
"""
import sys


def main():
    rgb_path, width, height, ready_path, shot = sys.argv[1:6]
    width, height = int(width), int(height)
    with open(rgb_path, "rb") as f:
        pixels = f.read()
    origin = (0, 0)
    failures = 0
    with open(ready_path) as f:
        for line in f:
            words = line.split()
            if words[0] == "origin":
                origin = (int(words[1]), int(words[2]))
                continue
            x, y, r, g, b = (int(w) for w in words[1:6])
            name = " ".join(words[6:])
            sx, sy = origin[0] + x, origin[1] + y
            if not (0 <= sx < width and 0 <= sy < height):
                print(f"FAIL screenshot {shot}: {name} at ({sx}, {sy}) is off the screen")
                failures += 1
                continue
            at = (sy * width + sx) * 3
            got = tuple(pixels[at:at + 3])
            same = (got[0] >> 3, got[1] >> 2, got[2] >> 3) == (r >> 3, g >> 2, b >> 3)
            verdict = "PASS" if same else "FAIL"
            print(f"{verdict} screenshot {shot}: {name} at screen ({sx}, {sy}): "
                  f"expected ({r}, {g}, {b}), shown {got}")
            failures += 0 if same else 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
