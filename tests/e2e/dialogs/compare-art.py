#!/usr/bin/env python3
"""compare-art.py FRAME.ppm ART_DIR PICTURE X Y [BUTTONS X Y W H]...

Compares the back buffer the dialog probe captured with the data tool's
pictures as a 5-6-5 display keeps them: PICTURE drawn at (X, Y) opaquely,
then each BUTTONS strip's first frame at its place with black transparent;
each button's label band (the middle third of its height, all but 10 pixels
at each end) is left out, since the program draws text there. Prints the
number of pixels compared and of those that differ; exits 1 on any
difference."""
import sys

from dialogart import quantize, read_bmp, read_ppm


def main():
    frame_path, art, picture = sys.argv[1:4]
    px, py = int(sys.argv[4]), int(sys.argv[5])
    buttons = sys.argv[6:]
    fw, fh, at = read_ppm(frame_path)
    expected = {}
    w, h, rows = read_bmp(f"{art}/{picture}")
    for y in range(h):
        for x in range(w):
            expected[(px + x, py + y)] = rows[y][x]
    masked = set()
    for i in range(0, len(buttons), 5):
        strip, bx, by = buttons[i], int(buttons[i + 1]), int(buttons[i + 2])
        sw, sh, srows = read_bmp(f"{art}/{strip}")
        for y in range(sh):
            for x in range(sw // 3):
                if srows[y][x] != (0, 0, 0):
                    expected[(bx + x, by + y)] = srows[y][x]
        for y in range(sh // 3, 2 * sh // 3):
            for x in range(10, sw // 3 - 10):
                masked.add((bx + x, by + y))
    compared = differ = 0
    first = None
    for (x, y), colour in expected.items():
        if (x, y) in masked or not (0 <= x < fw and 0 <= y < fh):
            continue
        compared += 1
        if at(x, y) != quantize(colour):
            differ += 1
            first = first or (x, y, at(x, y), quantize(colour))
    print(f"{picture}: {compared} pixels compared, {differ} differ" + (f", first at {first}" if first else ""))
    return 1 if differ or compared == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
