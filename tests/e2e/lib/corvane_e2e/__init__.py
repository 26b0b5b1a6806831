"""The Python side of the runs under Wine (tests/e2e): screens and the data
tool's art (pictures), the game's screen places (places, from places.txt),
digits read off the screen (digits), the bridge's panels (bridge), saved
games and "hiscore.dat" (savefile), and the command-line readers the bash
library (gamebed.sh) runs with `python3 -m corvane_e2e.NAME`. gamebed.sh
puts this package's folder on PYTHONPATH; CTest's Python tests get it in
their environment."""
