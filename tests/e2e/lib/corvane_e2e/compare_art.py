"""python3 -m corvane_e2e.compare_art FRAME.ppm ART PLACE [BUTTON_PLACE]...

Compares the back buffer the dialog probe captured with the data tool's
pictures (of the staging folder ART) as a 5-6-5 display keeps them: the
named place's picture drawn there opaquely, then each button place's strip,
its first frame with black transparent; each button's label band (the
middle third of its height, all but 10 pixels at each end) is left out,
since the program draws text there. Places are places.txt's. Prints the
number of pixels compared and of those that differ; exits 1 on any
difference."""
import sys

from . import places
from .pictures import Art, Screen, quantize


def main():
    frame_path, folder, picture = sys.argv[1:4]
    buttons = sys.argv[4:]
    frame = Screen.ppm(frame_path)
    art = Art(folder)
    expected = {}
    px, py = places.corner(picture)
    for y, row in enumerate(art.image(places.picture(picture))):
        for x, colour in enumerate(row):
            expected[(px + x, py + y)] = colour
    masked = set()
    for button in buttons:
        bx, by = places.corner(button)
        srows = art.image(places.picture(button))
        sw, sh = len(srows[0]), len(srows)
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
        if (x, y) in masked or not (0 <= x < frame.width and 0 <= y < frame.height):
            continue
        compared += 1
        if frame.raw(x, y) != quantize(colour):
            differ += 1
            first = first or (x, y, frame.raw(x, y), quantize(colour))
    print(f"{picture}: {compared} pixels compared, {differ} differ" + (f", first at {first}" if first else ""))
    return 1 if differ or compared == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
