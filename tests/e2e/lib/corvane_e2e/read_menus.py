"""python3 -m corvane_e2e.read_menus MODE SHOT WIDTH HEIGHT ART ORIGIN_X ORIGIN_Y [ARG...]

Reads the game's menus and dialogs off a root-window screenshot, at the
window's client coordinates, at places named in places.txt.

  button PLACE FRAME [PLACE FRAME]...
      Each button stands at its place as frame FRAME (0 normal, 1 pressed,
      2 disabled) of its strip (the place's picture: three frames side by
      side, black transparent). The label band (the middle third of the
      height, all but 10 pixels at each end) is left out: the program
      draws its text there. Exits 1 on any other difference.
  numbers PLACE...
      Prints the three-digit numbers drawn with "bmp\\digits.bmp" at each
      place on one line, "???" for any that does not read.
  lines PLACE
      Prints the number of bands of rows holding the game's green text in
      the place (a message box's text).
"""
import sys

from . import places
from .bridge import text_rows
from .digits import read_number
from .pictures import Art, Screen, quantize

FRAMES = 3
LABEL_MARGIN = 10


def button(screen, art, name, frame):
    strip = places.picture(name)
    x, y = places.corner(name)
    image = art.image(strip)
    width, height = len(image[0]) // FRAMES, len(image)
    compared = differ = 0
    first = None
    for dy in range(height):
        for dx in range(width):
            colour = image[dy][frame * width + dx]
            in_label = height // 3 <= dy < 2 * height // 3 and LABEL_MARGIN <= dx < width - LABEL_MARGIN
            if colour == (0, 0, 0) or in_label:
                continue
            compared += 1
            if screen.at(x + dx, y + dy) != quantize(colour):
                differ += 1
                first = first or (dx, dy)
    print(f"{name} ({strip}) frame {frame} at {x} {y}: {compared} pixels compared, {differ} differ"
          + (f", first at {first}" if first else ""))
    return 1 if differ or not compared else 0


def main():
    mode, shot, width, height, folder, ox, oy = sys.argv[1:8]
    args = sys.argv[8:]
    screen = Screen(shot, int(width), int(height), int(ox), int(oy))
    art = Art(folder)
    if mode == "button":
        failed = 0
        for i in range(0, len(args), 2):
            failed |= button(screen, art, args[i], int(args[i + 1]))
        return failed
    if mode == "numbers":
        values = [read_number(screen, art, *places.corner(name)) for name in args]
        print(" ".join("???" if v is None else "%03d" % v for v in values))
        return 0
    if mode == "lines":
        print(len(text_rows(screen, *places.edges(args[0]))))
        return 0
    print(f"unknown mode {mode}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
