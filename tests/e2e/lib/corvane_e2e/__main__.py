"""python3 -m corvane_e2e: prints the interpreter's own path, which
gamebed.sh then runs directly (a version manager's shim in front of
python3 can take seconds a start on a loaded machine)."""
import sys

print(sys.executable)
