#!/usr/bin/env python3
"""read-digits.py FRAME.ppm DIGITS.bmp X Y [X Y]...

Reads back the three-digit numbers the probe drew with the digit strip at
each (X, Y) of its capture: every 12 x 16 cell must equal one digit of the
strip exactly at 5-6-5, or it reads as "?". Prints the numbers on one line."""
import sys

from dialogart import quantize, read_bmp, read_ppm

CELL_WIDTH, CELL_HEIGHT = 12, 16


def main():
    frame_path, strip_path = sys.argv[1:3]
    places = [int(v) for v in sys.argv[3:]]
    _, _, at = read_ppm(frame_path)
    _, _, strip = read_bmp(strip_path)

    def cell(pixel):
        return [pixel(x, y) for y in range(CELL_HEIGHT) for x in range(CELL_WIDTH)]

    digits = [cell(lambda x, y, d=d: quantize(strip[y][d * CELL_WIDTH + x])) for d in range(10)]
    numbers = []
    for px, py in zip(places[0::2], places[1::2]):
        text = ""
        for i in range(3):
            seen = cell(lambda x, y: quantize(at(px + i * CELL_WIDTH + x, py + y)))
            text += next((str(d) for d in range(10) if digits[d] == seen), "?")
        numbers.append(text)
    print(" ".join(numbers))


main()
