"""python3 -m corvane_e2e.check_screen: reads the game's picture off a root-window screenshot.

  check_screen menu SHOT WIDTH HEIGHT ART
      Finds "bmp\\maindlg.bmp" on the screen and prints the window's client
      origin "X Y". Every pixel of the picture but the four buttons (drawn
      over it with their labels) is compared at 5-6-5; the differences must
      fit in one box of the cursor's size (the game draws its cursor). Exits
      1 when the picture is not on the screen once, or differs elsewhere.
  check_screen bridge SHOT WIDTH HEIGHT ART ORIGIN_X ORIGIN_Y
      Compares the bridge's row of eight panel buttons (y 0 to 23) with the
      frames of "bmp\\panelbut.bmp": Nav and Map selected (frame 1), the
      others not (frame 0). In the label rows a pixel may differ only
      towards the label's red. Exits 1 on any other difference.

  check_screen dialog SHOT WIDTH HEIGHT ART ORIGIN_X ORIGIN_Y PICTURE X Y [BUTTONS X Y]...
      Finds the data tool's PICTURE drawn with black transparent at (X, Y)
      of the window: of its pixels that are not black and not under one of
      the buttons (a frame of the strip BUTTONS at (X, Y)), four in five or
      more must equal the screen's at 5-6-5 (the rest may lie under the
      dialog's texts and the cursor). Exits 1 otherwise.

  check_screen cursor SHOT WIDTH HEIGHT ART ORIGIN_X ORIGIN_Y X Y
      Finds the game's cursor ("bmp\\cursor.bmp", black transparent) at
      (X, Y) of the window, cut off at the window's edges: each of its
      pixels that is not black and lies in the window equals the screen's
      at 5-6-5. Exits 1 otherwise. A frame that shows the cursor where the
      pointer went last was drawn after every input sent before the move.

  check_screen turned BEFORE AFTER
      Of the tactical grid's bright green pixels below the panels in the
      window picture BEFORE (PPM), fewer than half may be green in AFTER:
      the camera has turned. Exits 1 otherwise.

SHOT is a raw 8-bit RGB screenshot of the root window (ImageMagick's
"import -window root -depth 8 rgb:SHOT")."""
import sys

from . import places
from .pictures import Screen, quantize as q, read_bmp

MENU_BUTTONS = [places.box(name) for name in places.named("main_menu")]
CURSOR_SIZE = 32


def inside(x, y, box):
    bx, by, bw, bh = box
    return bx <= x < bx + bw and by <= y < by + bh


def find_menu(screen, rows, w, h):
    # Pixels on a grid over the picture, off the buttons, choose the
    # candidates: the brightest first, since most of the picture is a dark
    # starfield; a few may lie under the cursor.
    samples = [(x, y, q(rows[y][x])) for y in range(10, h, 37) for x in range(10, w, 41)
               if not any(inside(x, y, b) for b in MENU_BUTTONS)]
    samples.sort(key=lambda s: -sum(s[2]))
    first_x, first_y, first_c = samples[0]
    found = []
    for oy in range(screen.height - h + 1):
        for ox in range(screen.width - w + 1):
            if screen.at(ox + first_x, oy + first_y) != first_c:
                continue
            misses = sum(screen.at(ox + x, oy + y) != c for (x, y, c) in samples)
            if misses <= 2:
                found.append((ox, oy))
    return found


def check_menu(screen, art):
    w, h, rows = read_bmp(f"{art}/bmp/maindlg.bmp")
    candidates = find_menu(screen, rows, w, h)
    if len(candidates) != 1:
        print(f"FAIL main menu: {len(candidates)} places on the screen match its picture")
        return 1
    ox, oy = candidates[0]
    compared = 0
    differ = []
    for y in range(h):
        for x in range(w):
            if any(inside(x, y, b) for b in MENU_BUTTONS):
                continue
            compared += 1
            if screen.at(ox + x, oy + y) != q(rows[y][x]):
                differ.append((x, y))
    print(f"main menu at {ox} {oy}: {compared} pixels compared, {len(differ)} differ")
    # The game's cursor is the one thing drawn over the picture.
    if differ:
        xs = [x for x, _ in differ]
        ys = [y for _, y in differ]
        if max(xs) - min(xs) >= CURSOR_SIZE or max(ys) - min(ys) >= CURSOR_SIZE:
            print(f"FAIL differences from ({min(xs)}, {min(ys)}) to ({max(xs)}, {max(ys)}): more than a cursor")
            return 1
        print(f"all within one cursor box at ({min(xs)}, {min(ys)})")
    print(f"origin {ox} {oy}")
    return 0


# The rows of the buttons' labels, with the descenders that glowplex's
# bitmap font draws two rows lower than GDI does. The system's font
# smoothing blends their red into the face, so a pixel there may differ from
# the art only towards red: its green and blue no brighter than the face's.
LABEL_TOP, LABEL_BOTTOM = 5, 22


def is_red_over(got, face):
    return got[1] <= face[1] + 4 and got[2] <= face[2] + 8 and (got[1] < face[1] or got[2] < face[2] or got[0] != face[0])


PANEL_BUTTONS = [places.corner(name) for name in ("bridge.phasers", "bridge.torpedoes", "bridge.nav",
                                                  "bridge.shields", "bridge.status", "bridge.map",
                                                  "bridge.computer", "bridge.messages")]


def check_bridge(screen, art, ox, oy):
    w, h, rows = read_bmp(f"{art}/bmp/panelbut.bmp")
    frame_width = w // 3
    compared = differ = label = 0
    for button in range(8):
        frame = 1 if button in (2, 5) else 0
        for y in range(h):
            for x in range(frame_width):
                expected = q(rows[y][frame * frame_width + x])
                got = screen.at(ox + PANEL_BUTTONS[button][0] + x, oy + PANEL_BUTTONS[button][1] + y)
                compared += 1
                if got == expected:
                    continue
                if LABEL_TOP <= y <= LABEL_BOTTOM and is_red_over(got, expected):
                    label += 1
                    continue
                differ += 1
    print(f"bridge buttons: {compared} pixels compared, {label} under the labels' red, {differ} differ")
    return 1 if differ else 0


DIALOG_SHARE = 0.8
TURNED_SHARE = 0.5
# The grid is looked for a little below the panels' bottom.
GRID_TOP = 200


def grid_pixels(path):
    picture = Screen.ppm(path)
    return {(x, y) for y in range(GRID_TOP, picture.height) for x in range(picture.width)
            if picture.raw(x, y)[1] > 200 and picture.raw(x, y)[0] < 100 and picture.raw(x, y)[2] < 100}


def check_turned(before, after):
    grid = grid_pixels(before)
    kept = len(grid & grid_pixels(after))
    print(f"of the grid's {len(grid)} pixels, {kept} are still green")
    return 0 if grid and kept < TURNED_SHARE * len(grid) else 1


def check_dialog(screen, art, ox, oy, picture, px, py, buttons):
    w, h, rows = read_bmp(f"{art}/{picture}")
    covered = []
    for i in range(0, len(buttons), 3):
        bw, bh, _ = read_bmp(f"{art}/{buttons[i]}")
        covered.append((int(buttons[i + 1]) - px, int(buttons[i + 2]) - py, bw // 3, bh))
    compared = same = 0
    for y in range(h):
        for x in range(w):
            if rows[y][x] == (0, 0, 0) or any(inside(x, y, box) for box in covered):
                continue
            compared += 1
            same += screen.at(ox + px + x, oy + py + y) == q(rows[y][x])
    print(f"{picture} at {px} {py}: {same} of {compared} pixels as the picture")
    return 0 if compared and same >= DIALOG_SHARE * compared else 1


WINDOW_WIDTH, WINDOW_HEIGHT = places.box("window")[2:]


def check_cursor(screen, art, ox, oy, cx, cy):
    w, h, rows = read_bmp(f"{art}/bmp/cursor.bmp")
    shown = [(x, y) for y in range(h) for x in range(w)
             if rows[y][x] != (0, 0, 0) and cx + x < WINDOW_WIDTH and cy + y < WINDOW_HEIGHT]
    missing = sum(screen.at(ox + cx + x, oy + cy + y) != q(rows[y][x]) for x, y in shown)
    print(f"cursor at {cx} {cy}: {len(shown) - missing} of its {len(shown)} pixels in the window shown")
    return 0 if shown and not missing else 1


def main():
    if sys.argv[1] == "turned":
        return check_turned(sys.argv[2], sys.argv[3])
    mode, shot, width, height, art = sys.argv[1:6]
    screen = Screen(shot, int(width), int(height))
    if mode == "menu":
        return check_menu(screen, art)
    if mode == "bridge":
        return check_bridge(screen, art, int(sys.argv[6]), int(sys.argv[7]))
    if mode == "dialog":
        ox, oy, picture, px, py = sys.argv[6:11]
        return check_dialog(screen, art, int(ox), int(oy), picture, int(px), int(py), sys.argv[11:])
    if mode == "cursor":
        return check_cursor(screen, art, *[int(v) for v in sys.argv[6:10]])
    print(f"unknown mode {mode}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
