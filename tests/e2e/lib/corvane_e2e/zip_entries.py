"""python3 -m corvane_e2e.zip_entries A.zip B.zip: prints each entry whose
name, CRC or time differs between the two archives, side by side (why two
releases that should be the same bytes are not)."""
import sys
import zipfile


def main():
    a, b = (zipfile.ZipFile(path) for path in sys.argv[1:3])
    for x, y in zip(a.infolist(), b.infolist()):
        if (x.filename, x.CRC, x.date_time) != (y.filename, y.CRC, y.date_time):
            print(f"differs: {x.filename} {x.CRC:08x} {x.date_time} / {y.filename} {y.CRC:08x} {y.date_time}")


if __name__ == "__main__":
    main()
