"""test_check_screen.py ART

corvane_e2e.check_screen's cursor mode on screenshots made here: a root window with
the game's window at an offset, the data tool's cursor drawn into it where
the game would draw it (cut off at the window's edges), and beyond the
window's edge pixels of another colour."""
import os
import subprocess
import sys
import tempfile
import unittest

from corvane_e2e.pictures import read_bmp

ART = os.path.abspath(sys.argv[1])
ROOT_WIDTH, ROOT_HEIGHT = 700, 520
ORIGIN = (30, 20)
WINDOW = (640, 480)
BACKGROUND = (0, 4, 8)
OUTSIDE = (200, 100, 50)


def make_shot(path, cursor_at):
    """The root window's RGB picture with the cursor drawn at cursor_at of the window."""
    pixels = bytearray()
    for y in range(ROOT_HEIGHT):
        for x in range(ROOT_WIDTH):
            in_window = 0 <= x - ORIGIN[0] < WINDOW[0] and 0 <= y - ORIGIN[1] < WINDOW[1]
            pixels += bytes(BACKGROUND if in_window else OUTSIDE)
    w, h, rows = read_bmp(os.path.join(ART, "bmp", "cursor.bmp"))
    cx, cy = cursor_at
    for y in range(h):
        for x in range(w):
            if rows[y][x] == (0, 0, 0) or cx + x >= WINDOW[0] or cy + y >= WINDOW[1]:
                continue
            i = 3 * ((ORIGIN[1] + cy + y) * ROOT_WIDTH + ORIGIN[0] + cx + x)
            pixels[i:i + 3] = bytes(rows[y][x])
    with open(path, "wb") as file:
        file.write(pixels)


def check(shot, x, y):
    return subprocess.run([sys.executable, "-m", "corvane_e2e.check_screen", "cursor", shot, str(ROOT_WIDTH),
                           str(ROOT_HEIGHT), ART, str(ORIGIN[0]), str(ORIGIN[1]), str(x), str(y)],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


class CursorModeTest(unittest.TestCase):
    def test_found_only_where_drawn(self):
        # (drawn at, checked at, found): the resting place in the window's
        # corner, cut off to a few pixels; a stale cursor where the last
        # click left it; no cursor drawn at all (off past the root window).
        cases = [
            ((630, 470), (630, 470), True),
            ((630, 470), (630, 460), False),
            ((256, 154), (256, 154), True),
            ((256, 154), (630, 470), False),
            ((630, 460), (630, 470), False),
            ((700, 520), (630, 470), False),
        ]
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "root.rgb")
            for drawn, checked, found in cases:
                with self.subTest(drawn=drawn, checked=checked):
                    make_shot(shot, drawn)
                    result = check(shot, *checked)
                    self.assertEqual(result.returncode == 0, found, result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
