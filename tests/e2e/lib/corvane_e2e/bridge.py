"""The bridge's cockpit as the game draws it, read off a root-window
screenshot.

Where the two panels and their numbers stand, the panels' backgrounds with
the parts the game draws over them, and their digits (digits.py).
Positions are the window's client coordinates; a display keeps 5-6-5
pixels, so colours are compared quantized. Used by the bridge probe's
checker and by the game's runs under Wine."""
import os
import runpy
import sys

from . import places
from .digits import CELL_H, CELL_W, THREE, read_digit, read_number
from .pictures import quantize

_, PANEL_TOP, PANEL_W, PANEL_H = places.box("bridge.left_panel")

BACKGROUNDS = {1: "phasers.bmp", 2: "torpanel.bmp", 3: "navpanel.bmp", 4: "shields.bmp",
               5: "status.bmp", 6: "mappanel.bmp", 7: "computer.bmp", 8: "msgpanel.bmp"}

SYSTEMS = ("shield generator", "sensors", "galaxy map", "engines", "phasers", "torpedo tubes", "computer")

# The numbers of each kind: (name, x, y, digit places), relative to the
# panel. Single digits show the value's last digit.
NUMBERS = {
    1: [("power", 175, 35, THREE)],
    2: [("heading", 270, 81, THREE), ("torpedoes", 270, 52, THREE)],
    3: [("warp", 251, 69, (0,)), ("heading", 258, 42, (0, 12, 25))],
    4: [("shields", 175, 35, THREE)],
    5: [("quadrant x", 120, 4, (0,)), ("quadrant y", 138, 4, (0,)),
        ("sector x", 168, 4, (0,)), ("sector y", 186, 4, (0,)),
        ("hours", 120, 27, THREE), ("energy", 120, 50, THREE), ("shields", 120, 73, THREE),
        ("torpedoes", 120, 96, THREE), ("cubes", 120, 142, THREE)]
    + [(system, 277, 4 + 23 * i, THREE) for i, system in enumerate(SYSTEMS)],
}

# The heading dials of Torpedoes and Nav.
DIAL_X, DIAL_Y, DIAL_RADIUS = 82, 82, 70
# The Computer panel's text and model window.
COMPUTER_TEXT = (8, 8, 165, 104)
MODEL_WINDOW = (173, 13, 307, 147)


def panel_left(kind):
    return places.corner("bridge.left_panel" if kind <= 4 else "bridge.right_panel")[0]


def map_cell(qx, qy):
    """The quadrant's first digit place on the Map panel; its three counts
    (cubes, stations, stars and planets) stand 12 pixels apart."""
    return 22 + 37 * qx, 20 + 18 * qy


def map_box(qx, qy):
    """The four lines (left, top, right, bottom inclusive) of the box around
    the quadrant on the Map panel."""
    x0, y0 = map_cell(qx, qy)
    return [(x0, y0, x0 + 37, y0), (x0, y0 + 18, x0 + 37, y0 + 18),
            (x0, y0, x0, y0 + 18), (x0 + 37, y0, x0 + 37, y0 + 18)]


def digits_of(value, count):
    """The digits the game shows for a value: below 0 as 0, the last count
    digits of larger ones."""
    if value < 0:
        return [0] * count
    return [(value // 10 ** (count - 1 - i)) % 10 for i in range(count)]


def read_panel(screen, art, kind):
    """Every number of the panel of KIND, by name (None where it does not
    read)."""
    left = panel_left(kind)
    return {name: read_number(screen, art, left + x, PANEL_TOP + y, places) for name, x, y, places in NUMBERS[kind]}


def expected_cells(kind, values):
    """(x, y, digit) of every digit the panel shows for the named values,
    relative to the panel. values holds NUMBERS' names; for Map, "map" is a
    list of (qx, qy, (cubes, stations, bodies)) of the visited quadrants."""
    cells = []
    for name, x, y, places in NUMBERS.get(kind, []):
        for dx, d in zip(places, digits_of(values[name], len(places))):
            cells.append((x + dx, y, d))
    if kind == 6:
        for qx, qy, counts in values["map"]:
            x, y = map_cell(qx, qy)
            cells += [(x + CELL_W * i, y, count % 10) for i, count in enumerate(counts)]
    return cells


def masks(kind, ship_quadrant=None):
    """Rectangles (left, top, right, bottom inclusive) of the panel that are
    not compared with its art: the needle, the bars, the text and model, the
    Messages lines, and the Map's box (around every quadrant when the ship's
    quadrant is not given)."""
    if kind in (2, 3):
        return [(DIAL_X - DIAL_RADIUS - 1, DIAL_Y - DIAL_RADIUS - 1, DIAL_X + DIAL_RADIUS + 1, DIAL_Y + DIAL_RADIUS + 1)]
    if kind == 1:
        return [(43, 57, 274, 79)]
    if kind == 4:
        return [(44, 58, 273, 78)]
    if kind == 6:
        quadrants = [ship_quadrant] if ship_quadrant else [(qx, qy) for qy in range(8) for qx in range(8)]
        return [line for q in quadrants for line in map_box(*q)]
    if kind == 7:
        return [COMPUTER_TEXT, MODEL_WINDOW]
    if kind == 8:
        return [(0, 0, PANEL_W - 1, 157)]
    return []


def overlays(kind, art, phaser_mode=0, shields_up=1, condition=1):
    """(x, y, pixels) of the pictures the panel draws over its background:
    the ticks and the condition light."""
    tick = art.image("phaschek.bmp")
    if kind == 1:
        return [(22, 101 if phaser_mode == 0 else 130, tick)]
    if kind == 4:
        return [(81, 96 if shields_up else 119, tick)]
    if kind == 5:
        cell = {1: 0, 2: 38, 3: 76, 4: 114}.get(condition, 0)
        return [(119, 119, [row[cell:cell + 38] for row in art.image("condlite.bmp")])]
    return []


def compare_panel(screen, art, kind, cells, ship_quadrant=None, extra_masks=(), **overlay_state):
    """Compares the panel of KIND with its art: every (x, y, digit) of cells
    must read as that digit; every other pixel outside the masks must equal
    the background with its overlays (overlay_state: phaser_mode,
    shields_up, condition). Returns failure lines (empty when
    the panel is as expected)."""
    left = panel_left(kind)
    expected = [list(row) for row in art.image(BACKGROUNDS[kind])]
    for x, y, image in overlays(kind, art, **overlay_state):
        for dy, row in enumerate(image):
            expected[y + dy][x:x + len(row)] = row
    skip = set()
    for l, t, r, b in list(masks(kind, ship_quadrant)) + list(extra_masks):
        skip.update((x, y) for y in range(t, b + 1) for x in range(l, r + 1))
    # Pixels under a mask (the Map's box crosses the ship's quadrant) are left out of the digits.
    panel_skip = {(left + sx, PANEL_TOP + sy) for sx, sy in skip}
    failures = []
    for x, y, digit in cells:
        read = read_digit(screen, art, left + x, PANEL_TOP + y, panel_skip)
        if read != [digit]:
            failures.append(f"panel {kind}: the digit at ({x}, {y}) reads {read}, expected {digit}")
        skip.update((x + dx, y + dy) for dy in range(CELL_H) for dx in range(CELL_W))
    wrong = [(x, y) for y in range(PANEL_H) for x in range(PANEL_W)
             if (x, y) not in skip and screen.at(left + x, PANEL_TOP + y) != quantize(expected[y][x])]
    if wrong:
        failures.append(f"panel {kind}: {len(wrong)} pixels differ from the art, first at {wrong[:5]}")
    return failures


def is_text_green(c):
    """A pixel of the game's green text, smoothed or not; the panels' art
    has none."""
    r, g, b = c
    return g >= 100 and g > r + 60 and g > b + 60


def text_rows(screen, left, top, right, bottom):
    """The bands of rows (first, last) inside the client rectangle that hold
    green text, top down."""
    bands = []
    for y in range(top, bottom + 1):
        if any(is_text_green(screen.raw(x, y)) for x in range(left, right + 1)):
            if bands and bands[-1][1] == y - 1:
                bands[-1] = (bands[-1][0], y)
            else:
                bands.append((y, y))
    return bands


def sector_on_screen(yaw, sx, sy):
    """The client point where the centre of sector (sx, sy) of the shown
    quadrant lies in the tactical view at camera yaw (degrees), by the scene
    checker's own projection of the game's camera."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "game", "view", "scene",
                        "check-scene.py")
    project = runpy.run_path(path)["project"]
    x, y, _ = project(yaw, 10.0 * sx - 35.0, 0.0, 10.0 * sy - 35.0)
    return int(round(x)), int(round(y))


if __name__ == "__main__":
    # python3 -m corvane_e2e.bridge sector YAW SX SY: prints the sector's
    # client point "X Y".
    if len(sys.argv) == 5 and sys.argv[1] == "sector":
        print(*sector_on_screen(*(int(v) for v in sys.argv[2:5])))
    else:
        sys.exit("usage: python3 -m corvane_e2e.bridge sector YAW SX SY")
