"""python3 -m corvane_e2e.compare_screens SCREENS ART RASTERIZER...

Holds the pure 2-D screens that playthrough.sh kept for each rasterizer (in
SCREENS/<rasterizer>/<screen>.ppm, the window's 640 x 480 picture) against
those of the first RASTERIZER named, pixel for pixel at 5-6-5.

Each screen names what is compared: the whole window, a band of it, or the
pixels of a dialog's picture that are not black (the dialogs of a running
game are drawn over the 3-D tactical view, which shows through their black).
The only differences allowed are listed with each screen, with the reason:
text, which each driver draws its own way (the system's font with its
smoothing through GDI, or Glide's bitmap font, whose 16 x 16 cells reach
further right and lower than the system font's letters), values that the
running game clock changes between two screens, and the last pixel of a
line, which Glide's lines draw and the others' leave out. Prints one line per screen and
rasterizer; exits 1 on any other difference or a missing screen."""
import os
import sys

from . import places
from .pictures import Screen, quantize, read_bmp

WIDTH, HEIGHT = places.box("window")[2:]
TEXT = "text, drawn by each driver's own font"
CLOCK = "hours left, which the running game clock counts down"
HOURS_USED = "hours used, which the game clock counts on until the torpedo strikes"
SCORE = "the won score, less what those hours cost"
LINE_END = "a line's last pixel, which Glide's lines draw and the others' leave out"


def label_band(name):
    """A button's label: the middle of its face, where the program writes."""
    x, y, w, h = places.box(name)
    return (x + 6, y + h // 4, x + w - 6, y + h - h // 4)


def labels(*names):
    return [(label_band(name), TEXT) for name in names]


def group_labels(group):
    return [(label_band(name), TEXT) for name in places.named(group) if places.picture(name)]


# The slot dialog's title, and each slot's label reaching a pixel past
# its field.
SLOT_TITLE = (174, 62, 464, 81)


def slot_texts():
    fields = [places.box("slots.%d" % i) for i in range(8)]
    return [(SLOT_TITLE, TEXT)] + [((x, y, x + w + 1, y + h + 1), TEXT) for x, y, w, h in fields]


PANEL_BUTTONS = ("bridge.phasers", "bridge.torpedoes", "bridge.nav", "bridge.shields", "bridge.status", "bridge.map",
                 "bridge.computer", "bridge.messages")


def panel_labels():
    # Every font's label reaches past the middle of the face; Glide's and
    # OpenGL's bitmap fonts run wider than the system's and set descenders
    # two rows lower: the whole face within the button's border.
    faces = []
    for name in PANEL_BUTTONS:
        x, y, w, h = places.box(name)
        faces.append(((x + 1, y + 2, x + w - 1, y + h - 1), TEXT))
    return faces


# The Computer panel's inspector box and the Messages panel's log, on the
# right-hand panel at (320, 24): lines of text, wrapped by each font's widths.
# The new-game dialog's name field, its text reaching a pixel past it.
NAME_FIELD = (lambda x, y, w, h: (x, y, x + w + 1, y + h + 1))(*places.box("new_game.name"))
INSPECTOR_TEXT = ((327, 31, 493, 128), TEXT)
LOG_TEXT = ((326, 24, 640, 182), TEXT)
# The crafted game's lines whose last pixel shows: the Torpedoes dial's
# needle tip at heading 0 and the bottom-right corner of the Map panel's
# box around the ship's quadrant.
NEEDLE_TIP = ((82, 36, 83, 37), LINE_END)
MAP_BOX_CORNER = ((527, 80, 528, 81), LINE_END)


WINDOW = ("window",)
PANELS = ("rect", (0, 0, WIDTH, places.corner("bridge.tactical")[1]))
SLOT_DIALOG = group_labels("slots")

# screen: (what is compared, the allowed differences as (rect, reason))
SCREENS = {
    "play-menu": (WINDOW, group_labels("main_menu")),
    "play-new-game": (WINDOW, group_labels("main_menu") + labels("new_game.ok", "new_game.cancel") +
                      [(NAME_FIELD, TEXT)]),
    "play-esc-menu": (("picture", "esc_menu"), group_labels("esc_menu")),
    "play-save": (("picture", "slots"), slot_texts() + SLOT_DIALOG),
    "play-save-typed": (("picture", "slots"), slot_texts() + SLOT_DIALOG),
    "reload-load": (WINDOW, group_labels("main_menu") + slot_texts() + SLOT_DIALOG),
    "win-load": (WINDOW, group_labels("main_menu") + slot_texts() + SLOT_DIALOG),
    "win-panels-15": (PANELS, panel_labels() + [((440, 51, 476, 67), CLOCK)]),
    "win-panels-26": (PANELS, panel_labels() + [NEEDLE_TIP, MAP_BOX_CORNER]),
    "win-panels-37": (PANELS, panel_labels() + [NEEDLE_TIP, INSPECTOR_TEXT]),
    "win-panels-48": (PANELS, panel_labels() + [LOG_TEXT]),
    # The digit cells of the second and last rows: hours used and score.
    "win-end-game": (("picture", "end_game"),
                     labels("end_game.ok") + [((421, 207, 463, 229), HOURS_USED), ((421, 307, 463, 329), SCORE)]),
    # The won game's row is the table's first; its score cell.
    "win-high-scores": (("picture", "high_scores"),
                        labels("high_scores.ok", "high_scores.credits") + [((178, 144, 408, 144 + 24 * 10), TEXT),
                                                                           ((421, 142, 466, 169), SCORE)]),
}


def compared_pixels(what, art):
    kind = what[0]
    if kind == "window":
        return [(x, y) for y in range(HEIGHT) for x in range(WIDTH)]
    if kind == "rect":
        left, top, right, bottom = what[1]
        return [(x, y) for y in range(top, bottom) for x in range(left, right)]
    _, name = what
    px, py = places.corner(name)
    w, h, rows = read_bmp(os.path.join(art, places.picture(name)))
    return [(px + x, py + y) for y in range(h) for x in range(w) if rows[y][x] != (0, 0, 0)]


def allowed_reason(x, y, allowed):
    for (left, top, right, bottom), reason in allowed:
        if left <= x < right and top <= y < bottom:
            return reason
    return None


def compare(screen, reference, other, art):
    what, allowed = SCREENS[screen]
    ref = Screen.ppm(reference).raw
    got = Screen.ppm(other).raw
    differ, excused = [], {}
    for x, y in compared_pixels(what, art):
        if quantize(ref(x, y)) == quantize(got(x, y)):
            continue
        reason = allowed_reason(x, y, allowed)
        if reason:
            excused[reason] = excused.get(reason, 0) + 1
        else:
            differ.append((x, y))
    return differ, excused


def main():
    screens_dir, art = sys.argv[1:3]
    rasterizers = sys.argv[3:]
    reference = rasterizers[0]
    failed = False
    for screen in SCREENS:
        ref_path = os.path.join(screens_dir, reference, screen + ".ppm")
        if not os.path.exists(ref_path):
            print(f"FAIL {screen}: no screen of {reference}")
            failed = True
            continue
        for rasterizer in rasterizers[1:]:
            path = os.path.join(screens_dir, rasterizer, screen + ".ppm")
            if not os.path.exists(path):
                print(f"FAIL {screen}: no screen of {rasterizer}")
                failed = True
                continue
            differ, excused = compare(screen, ref_path, path, art)
            notes = "".join(f", {n} in {reason}" for reason, n in excused.items())
            if differ:
                xs, ys = [p[0] for p in differ], [p[1] for p in differ]
                print(f"FAIL {screen}, {rasterizer} against {reference}: {len(differ)} pixels differ, "
                      f"from ({min(xs)}, {min(ys)}) to ({max(xs)}, {max(ys)}){notes}")
                failed = True
            else:
                print(f"{screen}, {rasterizer} against {reference}: the same{notes}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
