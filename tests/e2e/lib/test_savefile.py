"""test_savefile.py [EMULATOR] CRAFTSAVE (corvane_e2e on PYTHONPATH)

savefile.py against saves that craftsave wrote with the game's own writer:
what it reads must be what craftsave printed after loading the same file
with the game's own loader. Then the broken files and "hiscore.dat" made by
its helpers, byte by byte."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from corvane_e2e import savefile

# The runs change folder: paths given relative to this one are made whole.
CRAFTSAVE = [os.path.abspath(arg) if os.path.exists(arg) else arg for arg in sys.argv[1:]]
STATUS = ["seed=3", "difficulty=101", "name=Vesna Kirov", "label=Status run", "quadrant=2,5", "sector=6,1",
          "heading=123", "yaw=45", "hours=321", "energy=876", "shields=234", "shieldsup=1", "torpedoes=7",
          "systems=55", "map=0", "computer=0", "phasers=91", "cubes=3", "destroyed=4", "assimilated=1",
          "struck=2", "attacks=3", "hoursused=129", "score=17"]


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


class SaveFileTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def craft(self, file_name, *settings):
        """Runs craftsave in the test's folder; its printed values and the file's records."""
        run = subprocess.run(CRAFTSAVE + [file_name] + list(settings), cwd=self.folder.name,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=150)
        self.assertEqual(0, run.returncode, run.stderr.decode(errors="replace"))
        path = os.path.join(self.folder.name, file_name)
        return savefile.parse_values(run.stdout.decode("latin-1")), savefile.read_save(path), path

    def assertReadsAsPrinted(self, printed, chunks):
        read = savefile.values(chunks)
        for key in ("file", "seed"):
            printed.pop(key)
        self.assertEqual(printed, read)

    def test_a_status_save_reads_as_the_game_loaded_it(self):
        printed, chunks, _ = self.craft("game01.crv", *STATUS)
        self.assertReadsAsPrinted(printed, chunks)
        self.assertEqual(["VERS", "FNAM", "NAME", "APPR", "GLXY", "GXDT", "SHIP", "SDTA", "MESG"],
                         [name for name, _ in chunks])
        self.assertEqual(1, savefile.version(chunks))
        self.assertEqual("Status run", savefile.label(chunks))
        self.assertEqual("Vesna Kirov", savefile.player_name(chunks))
        ship = savefile.ship(chunks)
        self.assertEqual(((2, 5), (6, 1), 123), (ship["quadrant"], ship["sector"], ship["heading_degrees"]))
        self.assertEqual((0, 0, 91), (ship["map"], ship["computer"], ship["phasers"]))
        state = savefile.game_state(chunks)
        self.assertEqual((2, 5, 101, 45), (state["shown_x"], state["shown_y"], state["difficulty"],
                                           state["camera_yaw"]))
        self.assertTrue(savefile.messages(chunks)[0].startswith("You have "))

    def test_a_won_game_has_its_one_cube_straight_ahead_and_no_name(self):
        printed, chunks, _ = self.craft("game02.crv", "won=1", "seed=11", "label=Last cube")
        self.assertReadsAsPrinted(printed, chunks)
        self.assertIsNone(savefile.player_name(chunks))
        self.assertNotIn("NAME", [name for name, _ in chunks])
        ship = savefile.ship(chunks)
        self.assertEqual((0, 100), (ship["heading_fixed"], ship["tubes"]))
        quadrant = savefile.galaxy(chunks)[ship["quadrant"][0] * 8 + ship["quadrant"][1]]
        sx, sy = ship["sector"]
        self.assertEqual([(sx, sy - 1, savefile.CUBE, 0, 1)], quadrant["objects"])
        self.assertEqual("1", printed["cubes"])

    def test_no_label_writes_no_label_record(self):
        _, chunks, _ = self.craft("game03.crv")
        self.assertIsNone(savefile.label(chunks))
        self.assertEqual(["VERS", "APPR"], [name for name, _ in chunks][:2])

    def test_broken_files_from_a_real_save(self):
        _, chunks, path = self.craft("game04.crv", "label=Alpha")
        data = read_bytes(path)
        self.assertEqual(data, savefile.save_bytes(chunks))

        endless = savefile.with_length(data, "FNAM", 0xFFFFFFFF)
        self.assertEqual(len(data), len(endless))
        self.assertEqual(b"\xff\xff\xff\xff" + b"MANF", endless[12:20])
        self.assertRaises(ValueError, savefile.parse_save, endless)

        self.assertRaises(ValueError, savefile.parse_save, savefile.truncated(data))
        self.assertEqual(data[:100], savefile.truncated(data, 100))

        other = savefile.parse_save(savefile.with_version(data, 2))
        self.assertEqual(2, savefile.version(other))
        self.assertEqual(chunks[1:], other[1:])
        self.assertRaises(ValueError, savefile.with_length, data, "NAME", 0)

    def test_hiscores_with_a_negative_score(self):
        rows = [("Vesna", 812), ("", 300)] + [("Crew %d" % i, -5 - i) for i in range(8)]
        path = os.path.join(self.folder.name, "hiscore.dat")
        savefile.write_hiscores(path, rows)
        data = read_bytes(path)
        self.assertEqual(struct.pack("<i", 5) + b"Vesna" + struct.pack("<i", 812) + struct.pack("<ii", 0, 300),
                         data[:21])
        self.assertEqual(rows, savefile.read_hiscores(path))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
