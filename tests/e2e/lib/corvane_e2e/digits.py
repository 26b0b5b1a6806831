"""Numbers the game draws with the data tool's "bmp\\digits.bmp" (12 x 16
cells, cell d at x = 12 d), read back by template match at 5-6-5."""
from .pictures import quantize

CELL_W, CELL_H = 12, 16
THREE = (0, 12, 24)


def templates(art):
    """The ten cells' quantized pixels, row by row."""
    if not hasattr(art, "digit_templates"):
        strip = art.image("digits.bmp")
        art.digit_templates = [[quantize(strip[y][CELL_W * d + x]) for y in range(CELL_H) for x in range(CELL_W)]
                               for d in range(10)]
    return art.digit_templates


def read_digit(screen, art, x, y, skip=frozenset()):
    """The digits whose cell equals the screen's 12 x 16 pixels at client
    (x, y), leaving out the places in skip: [d] when it reads, [] when it
    does not."""
    cells = templates(art)
    places = [(dx, dy) for dy in range(CELL_H) for dx in range(CELL_W) if (x + dx, y + dy) not in skip]
    shown = [screen.at(x + dx, y + dy) for dx, dy in places]
    return [d for d in range(10) if [cells[d][CELL_W * dy + dx] for dx, dy in places] == shown]


def read_number(screen, art, x, y, places=THREE):
    """The number shown with its digits at client (x, y) + places, or None
    when a cell is no digit."""
    value = 0
    for dx in places:
        read = read_digit(screen, art, x + dx, y)
        if len(read) != 1:
            return None
        value = 10 * value + read[0]
    return value


def read_text(screen, art, x, y, count=3):
    """The digits at (x, y) as text, "?" for each cell that is no digit."""
    text = ""
    for i in range(count):
        read = read_digit(screen, art, x + CELL_W * i, y)
        text += str(read[0]) if len(read) == 1 else "?"
    return text
