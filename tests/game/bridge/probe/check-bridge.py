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
import sys

from corvane_e2e.bridge import SYSTEMS, compare_panel, expected_cells
from corvane_e2e.pictures import Art, Screen, quantize, read_bmp

SCREEN_W, SCREEN_H = 1024, 768


def state_values(line):
    values = {}
    for word in line.split():
        if "=" in word:
            key, value = word.split("=", 1)
            values[key] = value
    return values


def panel_values(s):
    """The panels' named numbers from the probe's state line."""
    gx, gy = int(s["gx"]), int(s["gy"])
    values = {key: int(s[key]) for key in ("power", "heading", "torpedoes", "warp", "shields", "hours", "energy",
                                           "cubes")}
    values.update({"quadrant x": gx // 8 + 1, "quadrant y": gy // 8 + 1, "sector x": gx % 8 + 1,
                   "sector y": gy % 8 + 1})
    values.update(zip(SYSTEMS, (int(v) for v in s["systems"].split(","))))
    visited = []
    for entry in s["map"].split(";"):
        if entry:
            where, counts = entry.split(":")
            qx, qy = (int(v) for v in where.split("."))
            visited.append((qx, qy, [int(v) for v in counts.split(".")]))
    values["map"] = visited
    return values, (gx // 8, gy // 8)


def check_panel(screen, folder, line, kind):
    s = state_values(line)
    values, ship_quadrant = panel_values(s)
    cells = expected_cells(kind, values)
    failures = compare_panel(screen, Art(folder), kind, cells, ship_quadrant=ship_quadrant,
                             phaser_mode=int(s["mode"]), shields_up=s["up"] == "1",
                             condition=int(s.get("condition", "1")))
    for failure in failures:
        print(f"FAIL {failure}")
    if not failures:
        print(f"PASS panel {kind}: background as the art, {len(cells)} digits read back")
    return len(failures)


def check_region(screen, x, y, w, h, image, sx, sy):
    wrong = [(x + dx, y + dy) for dy in range(h) for dx in range(w)
             if screen.at(x + dx, y + dy) != quantize(image[sy + dy][sx + dx])]
    if wrong:
        print(f"FAIL region ({x}, {y}) {w}x{h}: {len(wrong)} pixels differ, first at {wrong[:5]}")
        return 1
    print(f"PASS region ({x}, {y}) {w}x{h}")
    return 0


def main():
    mode = sys.argv[1]
    screen = Screen(sys.argv[2], SCREEN_W, SCREEN_H, int(sys.argv[3]), int(sys.argv[4]))
    if mode == "panel":
        folder, line, kind = sys.argv[5], sys.argv[6], int(sys.argv[7])
        return 1 if check_panel(screen, folder, line, kind) else 0
    x, y, w, h = (int(v) for v in sys.argv[5:9])
    image = read_bmp(sys.argv[9])[2]
    return 1 if check_region(screen, x, y, w, h, image, int(sys.argv[10]), int(sys.argv[11])) else 0


if __name__ == "__main__":
    sys.exit(main())
