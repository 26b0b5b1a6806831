"""python3 -m corvane_e2e.saves COMMAND ARG...: the saved games and
"hiscore.dat" of a run, read, compared, broken and written (savefile.py)
for the runs' shell scripts.

  value FILE KEY          prints the saved game's value of KEY (the keys
                          craftsave prints; savefile.values).
  record FILE RECORD      prints the bytes of the saved game's first record
                          of that name (as Python writes bytes: b'...').
  cubes_here FILE         prints the number of cubes in the ship's quadrant.
  same_game FILE FILE     exits 0 when both hold the ship in the same
                          quadrant and sector with the same torpedoes, and
                          the same stars (some) in the galaxy.
  won_score DIFFICULTY HOURS_USED ASSIMILATED STRUCK ATTACKS
                          prints the won game's score as the end-of-game
                          dialog shows it (three digits, 999 at most).
  hiscores FILE           prints each row of "hiscore.dat" as "'NAME' SCORE".
  write_hiscores FILE NAME=SCORE...
                          writes "hiscore.dat" with those rows.
  broken GOOD OUT KIND [ARG]
                          writes OUT from the saved game GOOD broken by
                          KIND: length RECORD LENGTH, truncated, version N.
"""
import sys

from . import savefile

STAR = 3


def seen(chunks):
    ship = savefile.ship(chunks)
    stars = [(q, o) for q, quadrant in enumerate(savefile.galaxy(chunks)) for o in quadrant["objects"] if o[2] == STAR]
    return ship["quadrant"], ship["sector"], ship["torpedoes"], stars


def cubes_here(chunks):
    qx, qy = savefile.ship(chunks)["quadrant"]
    return sum(o[2] == savefile.CUBE for o in savefile.galaxy(chunks)[8 * qx + qy]["objects"])


def broken(good, kind, args):
    if kind == "length":
        return savefile.with_length(good, args[0], int(args[1], 0))
    if kind == "truncated":
        return savefile.truncated(good)
    if kind == "version":
        return savefile.with_version(good, int(args[0]))
    raise SystemExit(f"unknown way to break a save: {kind}")


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "value":
        print(savefile.values(savefile.read_save(args[0]))[args[1]])
    elif command == "record":
        print(savefile.chunk(savefile.read_save(args[0]), args[1]))
    elif command == "cubes_here":
        print(cubes_here(savefile.read_save(args[0])))
    elif command == "same_game":
        before, after = (seen(savefile.read_save(path)) for path in args[:2])
        return 0 if before == after and before[3] else 1
    elif command == "won_score":
        print("%03d" % min(999, savefile.won_game_score(*(int(v, 10) for v in args))))
    elif command == "hiscores":
        for row in savefile.read_hiscores(args[0]):
            print("%r %d" % row)
    elif command == "write_hiscores":
        savefile.write_hiscores(args[0], [(row.rsplit("=", 1)[0], int(row.rsplit("=", 1)[1])) for row in args[1:]])
    elif command == "broken":
        with open(args[0], "rb") as file:
            good = file.read()
        with open(args[1], "wb") as file:
            file.write(broken(good, args[2], args[3:]))
    else:
        print(f"unknown command {command}")
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
