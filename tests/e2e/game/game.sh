#!/usr/bin/env bash
# game.sh CASE BUILD DRIVER [ARG...]
#
# Starts the game folder's corvane.exe under Wine with -driver DRIVER,
# -nosound and the arguments, in a fresh folder holding only the program,
# the driver, the shared runtime DLLs and the game's data archive. It finds
# the main menu on a root-window screenshot (its picture compared with the
# data tool's art at 5-6-5, which gives the window's place), clicks and
# types with xdotool at the places the menus give their buttons, and checks
# that the program ends with 0, without a message box or an
# ExceptionReport.txt.
#
# quit: the main menu shows; Quit, then Yes, ends the program.
# new_game: New Game, a typed name, Ok: the bridge's panel buttons show over
#   the tactical view, Nav and Map selected; Escape, Quit, Yes.
# second_instance: while the game shows its main menu, a second start says
#   "App is currently running." and ends; the first then quits as above.
set -uo pipefail

case_name="$1" build="$2" driver="$3"
shift 3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../../scripts/lib/winebed.sh
source "$here/../../../scripts/lib/winebed.sh"
winebed_env "$build"
export WINE_D3D_CONFIG=renderer=no3d
winebed_prefix || exit 1

game="$build/game"
art="$build/data"
run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-game.XXXXXX")"
cp "$game/corvane.exe" "$game/$driver" "$game/data.blb" "$game"/*-*.dll "$run/" || exit 1
[ "$driver" != fxplex.dll ] || cp "$game/glide2x.dll" "$run/"
from="$(winebed_windows_path "$run")"
limit="${CORVANE_TEST_TIMEOUT:-400}"
[ "$limit" -gt 30 ] && limit=$((limit - 20))
wait_limit=180
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# Away from the window until its place is known.
xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"

fail() {
    echo "FAIL ($case_name): $*" >&2
    [ ! -s "$run/box.txt" ] || echo "the program's message: $(cat "$run/box.txt")" >&2
    [ ! -s "$run/check.txt" ] || { echo "the last check of the screen:" >&2; cat "$run/check.txt" >&2; }
    [ ! -f "$run/wine.log" ] || tail -20 "$run/wine.log" >&2
    [ -z "${runner:-}" ] || kill "$runner" 2>/dev/null
    [ -z "${watcher:-}" ] || kill "$watcher" 2>/dev/null
    echo "the run's folder is kept: $run" >&2
    exit 1
}

# The game in the run's folder, in the background, with none of the test's
# own streams (CTest waits for every process that holds them); a watcher
# reads an error box the program may show.
start() {
    (cd "$run" && winebed_run "$limit" "$WINEBED_WINE" corvane.exe -driver "$driver" -nosound "$@" \
        >"$run/wine.log" 2>&1
     echo $? >"$run/exit-code") </dev/null >/dev/null 2>&1 &
    runner=$!
    (winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" "Quenvar Message" -from "$from" \
        -wait "$limit" >"$run/box.txt" 2>/dev/null) </dev/null >/dev/null 2>&1 &
    watcher=$!
}

wait_for() {
    local tenth
    for tenth in $(seq "$((wait_limit * 10))"); do
        eval "$1" && return 0
        [ ! -e "$run/exit-code" ] || fail "the program ended while waiting for: $2"
        sleep 0.1
    done
    fail "timed out waiting for: $2"
}

screenshot() {
    import -display "$DISPLAY" -window root -depth 8 "rgb:$run/root.rgb" 2>"$run/import.log" ||
        fail "screenshot failed: $(cat "$run/import.log")"
}

# True once the main menu is on the screen as its art; sets origin_x, origin_y.
menu_shown() {
    screenshot
    python3 "$here/check-screen.py" menu "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        >"$run/check.txt" 2>&1 || return 1
    read -r _ origin_x origin_y < <(grep '^origin ' "$run/check.txt")
}

# The pointer rests over the tactical view, below the bridge's buttons.
rest_pointer() {
    xdotool mousemove $((origin_x + 560)) $((origin_y + 400))
    sleep 1
}

# click X Y: a press and release at (X, Y) of the window.
click() {
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 1.5
}

keys() {
    local window
    window="$(xdotool search --classname 'corvane' 2>/dev/null | head -n 1)"
    [ -z "$window" ] || xdotool windowfocus "$window" 2>/dev/null
    xdotool key --delay 100 "$@"
    sleep 1
}

wait_for_menu() {
    wait_for menu_shown "the main menu"
    echo "$(grep '^main menu' "$run/check.txt")"
}

quit_from_main_menu() {
    click 300 300 # Quit
    click 420 300 # Yes
}

finished() {
    wait_for '[ -e "$run/exit-code" ]' "the program to end"
    [ "$(cat "$run/exit-code")" = 0 ] || fail "the program ended with $(cat "$run/exit-code")"
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    [ ! -s "$run/box.txt" ] || fail "the program showed a message"
}

case "$case_name" in
quit)
    start "$@"
    wait_for_menu
    quit_from_main_menu
    finished
    ;;
new_game)
    start "$@"
    wait_for_menu
    click 300 114 # New Game
    keys $(printf 'BackSpace %.0s' $(seq 11)) Z e d
    click 370 334 # Ok
    rest_pointer
    bridge_shown() {
        screenshot
        python3 "$here/check-screen.py" bridge "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
            "$origin_x" "$origin_y" >"$run/check.txt" 2>&1
    }
    wait_for bridge_shown "the bridge's buttons"
    cat "$run/check.txt"
    keys Escape
    sleep 2 # the menu's opening animation
    click 300 381 # Quit
    click 420 300 # Yes
    finished
    ;;
second_instance)
    start "$@"
    wait_for_menu
    (cd "$run" && winebed_run "$limit" "$WINEBED_WINE" corvane.exe -driver "$driver" -nosound "$@" \
        >"$run/second.log" 2>&1
     echo $? >"$run/second-code") </dev/null >/dev/null 2>&1 &
    second=$!
    text="$(winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" Error -from "$from" -wait 120)" ||
        fail "the second start showed no \"Error\" box"
    [ "$text" = "App is currently running." ] || fail "the second start said \"$text\""
    wait "$second"
    [ "$(cat "$run/second-code")" != 0 ] || fail "the second instance ended with 0"
    [ ! -e "$run/exit-code" ] || fail "the first instance ended when the second started"
    menu_shown || fail "the first instance's menu went away"
    quit_from_main_menu
    finished
    ;;
*)
    echo "game.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

rm -rf "$run"
echo "$case_name ($driver $*): passed"
