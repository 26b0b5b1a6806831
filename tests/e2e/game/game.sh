#!/usr/bin/env bash
# game.sh CASE BUILD DRIVER [ARG...]
#
# Starts the game folder's corvane.exe under Wine with -driver DRIVER,
# -nosound and the arguments, on a display of the run's own (gamebed.sh),
# and drives it through its menus.
#
# quit: the main menu shows; Quit, then Yes, ends the program.
# new_game: New Game, a typed name, Ok: the bridge's panel buttons show over
#   the tactical view, Nav and Map selected; Escape, Quit, Yes.
# second_instance: while the game shows its main menu, a second start says
#   "App is currently running." and ends; the first then quits as above.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
gamebed_begin "$1" "$2" "$3"
shift 3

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
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    # shellcheck disable=SC2046
    keys $(erase 11) $(typed Zed)
    click new_game.ok
    bridge_shown
    cat "$run/check.txt"
    quit_from_game
    ;;
second_instance)
    start "$@"
    wait_for_menu
    (cd "$run" && winebed_run "$limit" "$WINEBED_WINE" corvane.exe -driver "$driver" -nosound "$@" \
        >"$run/second.log" 2>&1
     echo $? >"$run/second-code") </dev/null >/dev/null 2>&1 &
    second=$!
    text="$(read_box Error 120)" ||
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

gamebed_passed
