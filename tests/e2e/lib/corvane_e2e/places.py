"""The game's screen places by name, from places.txt beside this package
(the table gamebed.sh reads too): rectangles in the window's client
coordinates, with the data tool's picture drawn there where there is one."""
import os

TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "places.txt")


def _read():
    places = {}
    with open(TABLE) as table:
        for line in table:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            left, top, width, height = (int(v) for v in fields[1:5])
            places[fields[0]] = (left, top, width, height, fields[5] if len(fields) > 5 else None)
    return places


PLACES = _read()


def box(name):
    """(left, top, width, height) of the place."""
    return PLACES[name][:4]


def corner(name):
    return PLACES[name][:2]


def centre(name):
    left, top, width, height = box(name)
    return left + width // 2, top + height // 2


def picture(name):
    return PLACES[name][4]


def edges(name):
    """(left, top, right, bottom), right and bottom inclusive."""
    left, top, width, height = box(name)
    return left, top, left + width - 1, top + height - 1


def named(prefix):
    """The places NAME.x of a group, in the table's order."""
    return [name for name in PLACES if name.startswith(prefix + ".")]
