"""python3 -m corvane_e2e.read_digits FRAME.ppm ART PLACE...

Reads back the numbers drawn with the digit strip ("bmp\\digits.bmp" of the
data tool's staging folder ART) at each named place (places.txt) of a
window's picture FRAME (PPM): a place holds as many 12 x 16 cells as its
width, each of which must equal one digit of the strip exactly at 5-6-5, or
it reads as "?". Prints the numbers on one line."""
import sys

from . import places
from .digits import CELL_W, read_text
from .pictures import Art, Screen


def main():
    frame_path, folder = sys.argv[1:3]
    screen = Screen.ppm(frame_path)
    art = Art(folder)
    numbers = []
    for name in sys.argv[3:]:
        x, y, width, _ = places.box(name)
        numbers.append(read_text(screen, art, x, y, width // CELL_W))
    print(" ".join(numbers))


if __name__ == "__main__":
    main()
