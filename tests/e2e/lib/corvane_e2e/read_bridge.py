"""python3 -m corvane_e2e.read_bridge MODE SHOT WIDTH HEIGHT ART ORIGIN_X ORIGIN_Y [ARG...]

Reads the game's bridge off a root-window screenshot (bridge.py).

  numbers KIND      prints "NAME=VALUE" for every number of the panel of
                    KIND (1-5) that is shown ("?" where one does not read),
                    names with spaces written with "_".
  panel KIND        the panel of KIND equals its art with its overlays,
                    every number field reads as digits (Map: each
                    quadrant's three counts are digits or the background;
                    the box may stand around any quadrant); exits 1 if not.
  log               the newest log message's green line stands at y 188.
  words WORDS       the newest log message's green line (the first below
                    y 188) reads as WORDS words: so many runs of text apart
                    by 4 empty columns or more, which no two letters of a
                    word leave between them and a blank does.
  computer          prints "lines=N model=M": the Computer panel's rows of
                    green text and the lit pixels of its model window.
  status VALUES     Status shows the values of craftsave's VALUES file
                    (key=value lines) as its art with their condition
                    light; the hours the game has run since the load
                    (hours left fewer) must each have repaired one point of
                    a damaged system. Exits 1 if not.
  noise KIND        prints "DIGEST SAME": a digest of the right panel and
                    how many of its pixels equal the art of KIND.
  region PLACE      prints a digest of the named place's pixels.
  condition_red     exits 0 when Status's condition light is red (a cube
                    shares the ship's quadrant), 1 when not.
  menu              the in-game menu's picture (black transparent) stands
                    at (176, 27) over the cockpit, apart from its buttons
                    and one cursor-sized box; exits 1 if not.
"""
import hashlib
import sys

from . import places, savefile
from .bridge import (BACKGROUNDS, COMPUTER_TEXT, MODEL_WINDOW, NUMBERS, PANEL_H, PANEL_TOP, PANEL_W, SYSTEMS,
                     compare_panel, expected_cells, is_text_green, map_cell, masks, panel_left, read_panel,
                     text_rows)
from .digits import CELL_W, read_digit
from .pictures import Art, Screen, quantize

# The log's newest line: the first rows of the tactical view, under the
# left panel.
LOG_LINE = (0, places.corner("bridge.tactical")[1], places.edges("bridge.left_panel")[2],
            places.corner("bridge.tactical")[1] + 24)
# The Computer's lines start 14 rows into the panel, one text height apart;
# drawplex writes with the system font, 16 rows high under Wine.
COMPUTER_FIRST_LINE = 14
SYSTEM_FONT_HEIGHT = 16
WORD_GAP = 4
CLIENT_WIDTH = places.box("window")[2]
ESC_MENU = places.corner("esc_menu")
ESC_BUTTONS = [places.box(name) for name in places.named("esc_menu")]
CURSOR_SIZE = 32


RIGHT = panel_left(5)


def numbers(screen, art, kind):
    for name, value in read_panel(screen, art, kind).items():
        print(f"{name.replace(' ', '_')}={'?' if value is None else value}")
    return 0


def visited_quadrants(screen, art):
    """The quadrants whose three Map counts read as digits, leaving out the
    lines where the ship's box may stand."""
    skip = {(RIGHT + x, PANEL_TOP + y) for l, t, r, b in masks(6) for y in range(t, b + 1) for x in range(l, r + 1)}
    visited = []
    for qy in range(8):
        for qx in range(8):
            x, y = map_cell(qx, qy)
            counts = [read_digit(screen, art, RIGHT + x + CELL_W * i, PANEL_TOP + y, skip) for i in range(3)]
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


def words(screen, top, bottom):
    """The runs of green text across the client area between the rows,
    apart by WORD_GAP empty columns or more: (first, last) columns."""
    runs = []
    for x in range(CLIENT_WIDTH):
        if any(is_text_green(screen.raw(x, y)) for y in range(top, bottom + 1)):
            if runs and x - runs[-1][1] <= WORD_GAP:
                runs[-1] = (runs[-1][0], x)
            else:
                runs.append((x, x))
    return runs


def log(screen):
    rows = text_rows(screen, *LOG_LINE)
    if not rows or not LOG_LINE[1] <= rows[0][0] <= LOG_LINE[1] + 4:
        print(f"FAIL no green log line at y 188: rows {rows}")
        return 1
    print(f"log line: rows {rows[0][0]}-{rows[0][1]}")
    return 0


def log_words(screen, expected):
    rows = text_rows(screen, *LOG_LINE)
    if not rows:
        print("FAIL no green log line below y 188")
        return 1
    found = words(screen, *rows[0])
    print(f"log line: rows {rows[0][0]}-{rows[0][1]}, words at columns {found}")
    if len(found) != expected:
        print(f"FAIL the log line reads as {len(found)} words, not {expected}")
        return 1
    return 0


def computer(screen):
    left, top, right, bottom = COMPUTER_TEXT
    rows = text_rows(screen, RIGHT + left, PANEL_TOP + top, RIGHT + right, PANEL_TOP + bottom)
    # A line is a cell of the text's height, not a band of rows: garbled
    # text may hold only glyphs such as '^' and '_', whose rows leave a gap
    # inside one line.
    lines = {(first - PANEL_TOP - COMPUTER_FIRST_LINE) // SYSTEM_FONT_HEIGHT for first, _ in rows}
    left, top, right, bottom = MODEL_WINDOW
    lit = sum(max(screen.raw(RIGHT + x, PANEL_TOP + y)) > 24
              for y in range(top, bottom + 1) for x in range(left, right + 1))
    print(f"lines={len(lines)} model={lit}")
    return 0


def status(screen, art, values_path):
    with open(values_path) as f:
        crafted = savefile.parse_values(f.read())
    shown = read_panel(screen, art, 5)
    qx, qy = (int(v) for v in crafted["quadrant"].split(","))
    sx, sy = (int(v) for v in crafted["sector"].split(","))
    expected = {"quadrant x": qx + 1, "quadrant y": qy + 1, "sector x": sx + 1, "sector y": sy + 1}
    expected.update((name, int(crafted[name])) for name in ("energy", "shields", "torpedoes", "cubes"))
    failures = [f"{name} reads {shown[name]}, expected {value}" for name, value in expected.items()
                if shown[name] != value]
    hours = int(crafted["hours"])
    elapsed = hours - shown["hours"] if shown["hours"] is not None else -1
    repaired = {name: (shown[name] - int(crafted[key])) if shown[name] is not None else -1
                for key, name in zip(savefile.SYSTEMS, SYSTEMS)}
    if not 0 <= elapsed <= hours:
        failures.append(f"hours read {shown['hours']}, the game loaded {hours}")
    elif any(r < 0 for r in repaired.values()) or sum(repaired.values()) != elapsed:
        failures.append(f"after {elapsed} hours the systems read {[shown[n] for n in SYSTEMS]}, "
                        f"loaded {[int(crafted[k]) for k in savefile.SYSTEMS]}")
    failures += compare_panel(screen, art, 5, expected_cells(5, shown) if None not in shown.values() else [],
                              condition=int(crafted["condition"]))
    for failure in failures:
        print(f"FAIL {failure}")
    if failures:
        return 1
    print(f"Status as its art with condition {crafted['condition']}, showing {shown} ({elapsed} hours on)")
    return 0


def condition_red(screen):
    r, g, _ = screen.raw(*places.centre("status.condition"))
    return 0 if r > 160 and g < 100 else 1


def noise(screen, art, kind):
    background = art.image(BACKGROUNDS[kind])
    same = sum(screen.at(RIGHT + x, PANEL_TOP + y) == quantize(background[y][x])
               for y in range(PANEL_H) for x in range(PANEL_W))
    region(screen, RIGHT, PANEL_TOP, PANEL_W, PANEL_H, end=" ")
    print(same)
    return 0


def region(screen, x, y, w, h, end="\n"):
    digest = hashlib.md5(bytes(v for dy in range(h) for dx in range(w) for v in screen.at(x + dx, y + dy)))
    print(digest.hexdigest(), end=end)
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
    args = [int(v) for v in sys.argv[8:]] if mode not in ("status", "region") else []
    screen = Screen(shot, int(width), int(height), int(ox), int(oy))
    art = Art(folder)
    if mode == "numbers":
        return numbers(screen, art, args[0])
    if mode == "panel":
        return panel(screen, art, args[0])
    if mode == "log":
        return log(screen)
    if mode == "words":
        return log_words(screen, args[0])
    if mode == "computer":
        return computer(screen)
    if mode == "status":
        return status(screen, art, sys.argv[8])
    if mode == "condition_red":
        return condition_red(screen)
    if mode == "noise":
        return noise(screen, art, args[0])
    if mode == "region":
        return region(screen, *places.box(sys.argv[8]))
    if mode == "menu":
        return menu(screen, art)
    print(f"unknown mode {mode}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
