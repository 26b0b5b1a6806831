#!/usr/bin/env bash
# desktop.sh DEPTH BUILD DRIVER [ARG...]
#
# A new game on a player's desktop: corvane.exe under Wine with -driver
# DRIVER, -nosound and the arguments, on a display of the run's own at
# DEPTH bits (24 is what most players have, 16 the 5-6-5 desktop), driven
# with xdotool (gamebed.sh). The main menu, New Game, Ok; the bridge over the
# tactical view for some frames, kept as a screenshot that is checked: the
# panel buttons as their art (check-screen.py bridge) and the tactical grid
# drawn below them (check-screen.py turned, against a black picture: the
# grid's green is there at all). One torpedo fired; Escape, Quit, Yes: exit
# code 0, no message box, no ExceptionReport.txt.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The places this run clicks, in the window's coordinates.
place_new_game=(300 114)     # main menu: New Game
place_new_game_ok=(370 334)  # new-game dialog: Ok
place_torpedo_panel=2        # the key that shows the Torpedoes panel
place_nav_panel=3            # the key that shows Nav again
place_torpedo_fire=(230 154) # Torpedoes panel: Fire
place_menu_quit=(300 381)    # in-game menu: Quit
place_quit_yes=(420 300)     # quit box: Yes
bridge_frames=10             # seconds the bridge is shown before the checks

export CORVANE_DESKTOP_DEPTH="$1"
# shellcheck source=gamebed.sh
source "$here/gamebed.sh"
gamebed_begin "depth$1" "$2" "$3"
shift 3

# window_picture FILE: the window's picture off a fresh screenshot, as PPM.
window_picture() {
    screenshot
    convert -size "${screen_width}x${screen_height}" -depth 8 "rgb:$run/root.rgb" \
        -crop "640x480+$origin_x+$origin_y" +repage "ppm:$1" || fail "cannot cut the window's picture"
}

# torpedoes: the Torpedoes panel's count as it reads now ("?" if not).
torpedoes() {
    screenshot
    "$python" "$here/read-bridge.py" numbers "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y" 2 >"$run/read.txt" 2>&1 && sed -n 's/^torpedoes=//p' "$run/read.txt"
}

tactical_drawn() {
    window_picture "$run/bridge.ppm"
    "$python" "$here/check-screen.py" turned "$run/bridge.ppm" "$run/black.ppm" >"$run/check.txt" 2>&1
}

start "$@"
wait_for_menu
click "${place_new_game[@]}"
click "${place_new_game_ok[@]}"
rest_pointer
wait_for 'check_screen bridge "$origin_x" "$origin_y"' "the bridge's buttons"
cat "$run/check.txt"
sleep "$bridge_frames"
check_screen bridge "$origin_x" "$origin_y" || fail "the bridge's buttons after $bridge_frames s"
convert -size 640x480 xc:black "ppm:$run/black.ppm" || fail "cannot make a black picture"
wait_for tactical_drawn "the tactical grid below the panels"
cat "$run/check.txt"
keys "$place_torpedo_panel"
rest_pointer
wait_for 'before="$(torpedoes)"; [ "$before" -gt 0 ] 2>/dev/null' "Torpedoes' count"
click "${place_torpedo_fire[@]}"
rest_pointer
wait_for '[ "$(torpedoes)" = $((before - 1)) ]' "$((before - 1)) torpedoes"
echo "torpedoes $before -> $((before - 1))"
keys "$place_nav_panel"
rest_pointer
# A Direct3D frame under emulation can take seconds.
wait_for 'check_screen bridge "$origin_x" "$origin_y"' "the bridge's buttons with Nav again"
keys Escape
sleep 2 # the menu's opening animation
click "${place_menu_quit[@]}"
click "${place_quit_yes[@]}"
finished
gamebed_passed
