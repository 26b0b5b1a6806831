#!/usr/bin/env python3
"""read-bridge.py MODE SHOT WIDTH HEIGHT ART ORIGIN_X ORIGIN_Y [ARG...]

Reads the game's bridge off a root-window screenshot (bridgescreen.py).

  numbers KIND      prints "NAME=VALUE" for every number of the panel of
                    KIND (1-5) that is shown ("?" where one does not read),
                    names with spaces written with "_".
  panel KIND        the panel of KIND equals its art with its overlays,
                    every number field reads as digits (Map: each
                    quadrant's three counts are digits or the background;
                    the box may stand around any quadrant); exits 1 if not.
  log               the newest log message's green line stands at y 188.
  computer          prints "lines=N model=M": the Computer panel's rows of
                    green text and the lit pixels of its model window.
  region X Y W H    prints a digest of the client rectangle's pixels.
  menu              the in-game menu's picture (black transparent) stands
                    at (176, 27) over the cockpit, apart from its buttons
                    and one cursor-sized box; exits 1 if not.
"""
import hashlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bridgescreen import (CELL_W, MODEL_WINDOW, NUMBERS, PANEL_TOP, COMPUTER_TEXT, Art, Screen,  # noqa: E402
                          compare_panel, expected_cells, map_cell, masks, quantize, read_digit, read_panel, text_rows)

LOG_LINE = (0, 188, 319, 212)
ESC_MENU = (176, 27)
ESC_BUTTONS = [(182, 87 + 54 * k, 276, 48) for k in range(6)]
CURSOR_SIZE = 32


def numbers(screen, art, kind):
    for name, value in read_panel(screen, art, kind).items():
        print(f"{name.replace(' ', '_')}={'?' if value is None else value}")
    return 0


def visited_quadrants(screen, art):
    """The quadrants whose three Map counts read as digits, leaving out the
    lines where the ship's box may stand."""
    skip = {(320 + x, PANEL_TOP + y) for l, t, r, b in masks(6) for y in range(t, b + 1) for x in range(l, r + 1)}
    visited = []
    for qy in range(8):
        for qx in range(8):
            x, y = map_cell(qx, qy)
            counts = [read_digit(screen, art, 320 + x + CELL_W * i, PANEL_TOP + y, skip) for i in range(3)]
            if all(len(c) == 1 for c in counts):
                visited.append((qx, qy, [c[0] for c in counts]))
    return visited


def panel(screen, art, kind):
    values = read_panel(screen, art, kind) if kind in NUMBERS else {}
    unread = [name for name, value in values.items() if value is None]
    if unread:
        print(f"FAIL panel {kind}: no digits at {unread}")
        return 1
    if kind == 6:
        values["map"] = visited_quadrants(screen, art)
        if not values["map"]:
            print("FAIL panel 6: no visited quadrant shows its counts")
            return 1
    failures = compare_panel(screen, art, kind, expected_cells(kind, values))
    for failure in failures:
        print(f"FAIL {failure}")
    if failures:
        return 1
    shown = values.get("map", {k: v for k, v in values.items() if k != "map"})
    print(f"panel {kind} as its art, showing {shown}")
    return 0


def log(screen):
    rows = text_rows(screen, *LOG_LINE)
    if not rows or not 188 <= rows[0][0] <= 192:
        print(f"FAIL no green log line at y 188: rows {rows}")
        return 1
    print(f"log line: rows {rows[0][0]}-{rows[0][1]}")
    return 0


def computer(screen):
    left, top, right, bottom = COMPUTER_TEXT
    rows = text_rows(screen, 320 + left, PANEL_TOP + top, 320 + right, PANEL_TOP + bottom)
    left, top, right, bottom = MODEL_WINDOW
    lit = sum(max(screen.raw(320 + x, PANEL_TOP + y)) > 24
              for y in range(top, bottom + 1) for x in range(left, right + 1))
    print(f"lines={len(rows)} model={lit}")
    return 0


def region(screen, x, y, w, h):
    digest = hashlib.md5(bytes(v for dy in range(h) for dx in range(w) for v in screen.at(x + dx, y + dy)))
    print(digest.hexdigest())
    return 0


def menu(screen, art):
    image = art.image("escmenu.bmp")
    mx, my = ESC_MENU
    differ = []
    compared = 0
    for y, row in enumerate(image):
        for x, colour in enumerate(row):
            if colour == (0, 0, 0) or any(bx <= mx + x < bx + bw and by <= my + y < by + bh
                                          for bx, by, bw, bh in ESC_BUTTONS):
                continue
            compared += 1
            if screen.at(mx + x, my + y) != quantize(colour):
                differ.append((x, y))
    print(f"in-game menu: {compared} pixels compared, {len(differ)} differ")
    if differ:
        xs, ys = [x for x, _ in differ], [y for _, y in differ]
        if max(xs) - min(xs) >= CURSOR_SIZE or max(ys) - min(ys) >= CURSOR_SIZE:
            print(f"FAIL differences from ({min(xs)}, {min(ys)}) to ({max(xs)}, {max(ys)}): more than a cursor")
            return 1
    return 0


def main():
    mode, shot, width, height, folder, ox, oy = sys.argv[1:8]
    args = [int(v) for v in sys.argv[8:]]
    screen = Screen(shot, int(width), int(height), int(ox), int(oy))
    art = Art(folder)
    if mode == "numbers":
        return numbers(screen, art, args[0])
    if mode == "panel":
        return panel(screen, art, args[0])
    if mode == "log":
        return log(screen)
    if mode == "computer":
        return computer(screen)
    if mode == "region":
        return region(screen, *args)
    if mode == "menu":
        return menu(screen, art)
    print(f"unknown mode {mode}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
