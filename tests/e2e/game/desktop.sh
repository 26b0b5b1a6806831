#!/usr/bin/env bash
# desktop.sh DEPTH BUILD DRIVER [ARG...]
#
# A new game on a player's desktop: corvane.exe under Wine with -driver
# DRIVER, -nosound and the arguments, on a display of the run's own at
# DEPTH bits (24 is what most players have, 16 the 5-6-5 desktop). The main
# menu, New Game, Ok (another new game while a cube shares the quadrant);
# the bridge over the tactical view for some frames,
# kept as a screenshot that is checked: the panel buttons as their art
# (check_screen bridge) and the tactical grid drawn below them
# (check_screen turned, against a black picture: the grid's green is there
# at all). One torpedo fired; Escape, Quit, Yes (or, where a cube destroyed
# the ship first, Ok and the main menu's Quit, Yes): exit code 0, no message
# box left, no ExceptionReport.txt.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bridge_seconds=10 # how long the bridge is shown before it is checked again

export CORVANE_DESKTOP_DEPTH="$1"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
gamebed_begin "depth$1" "$2" "$3"
shift 3

# window_picture FILE: the window's picture off a fresh screenshot, as PPM.
window_picture() {
    screenshot
    convert -size "${screen_width}x${screen_height}" -depth 8 "rgb:$run/root.rgb" \
        -crop "640x480+$origin_x+$origin_y" +repage "ppm:$1" || fail "cannot cut the window's picture"
}

new_game_ok() {
    click new_game.ok
    bridge_shown
}

tactical_drawn() {
    window_picture "$run/bridge.ppm"
    "$python" -m corvane_e2e.check_screen turned "$run/bridge.ppm" "$run/black.ppm" >"$run/check.txt" 2>&1
}

start "$@"
wait_for_menu
click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
new_game_ok
# Ten seconds on the bridge and a torpedo: a cube beside the ship could end
# the game meanwhile.
quiet_quadrant new_game_ok
cat "$run/check.txt"
sleep "$bridge_seconds"
check_screen bridge "$origin_x" "$origin_y" || fail "the bridge's buttons after $bridge_seconds s"
convert -size 640x480 xc:black "ppm:$run/black.ppm" || fail "cannot make a black picture"
wait_for tactical_drawn "the tactical grid below the panels"
cat "$run/check.txt"
keys 2
rest_pointer
wait_for 'before="$(panel_number 2 torpedoes)"; [ "$before" -gt 0 ] 2>/dev/null' "Torpedoes' count"
# Fire does nothing while a cube's beam is drawn, and a new game may start
# beside a cube: a player presses again, and so does the run.
input_try_wait=10 deliver "one torpedo fired" \
    'after="$(panel_number 2 torpedoes)"; [ "$after" -lt "$before" ] 2>/dev/null' click torpedoes.fire
rest_pointer
echo "torpedoes $before -> $after"
keys 3
# A Direct3D frame under emulation can take seconds.
bridge_shown
quit_from_game
gamebed_passed
