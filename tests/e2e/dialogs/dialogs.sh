#!/usr/bin/env bash
# dialogs.sh CASE BUILD PROBE DATA ART_DIR
#
# Runs the dialog probe under Wine (drawplex, software rasterizer, in a
# window) in a fresh folder holding the game's data archive, clicks and types
# into the dialog with xdotool at the places the game gives its spots, and
# checks the probe's results and the files it wrote.
#
# main_menu: the menu's picture and buttons are the art at 5-6-5; dragging
#   from Quit to New Game does nothing; Quit, then Yes, answers 5.
# new_game: a name typed after eleven BackSpaces and box 102 come back with Ok.
# save_and_load: a label saved to slot 0 is in game00.crv's FNAM record; the
#   load dialog then chooses slot 0 and answers 1 with its file name.
# in_game_menu: New Game, No to saving first, then Cancel in the new-game
#   dialog, shows the menu again; Escape then answers 6.
# end_game: the six values are the state's, 999 at most, read back from the
#   digit strip; Ok opens the high scores, whose Ok closes both.
# high_scores: the first row's score is 999 at most, a negative one 000;
#   Credits opens a box, and Ok there and then Ok close the dialog.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
probe="$3" data="$4"
export CORVANE_WINE_D3D_CONFIG=renderer=no3d
# A display and a Wine server of the run's own: cases run side by side.
bed_begin "$1" "$2"
art="$5"
cp "$data" "$run/data.blb" || fail "cannot copy the data archive"
limit="${CORVANE_TEST_TIMEOUT:-180}"
[ "$limit" -gt 20 ] && limit=$((limit - 10))
wine_cmd=(winebed_run "$limit" "$WINEBED_WINE")
wait_limit=60
# The probe's dialogs answer at once: shorter rests than the game's.
click_hold=0.2 click_rest=0.5 key_delay=80 key_rest=0.5

# start_dialog DIALOG ARG...: the probe in the run's folder, in the
# background; sets origin_x, origin_y from its first frame.
start_dialog() {
    rm -f "$run/started.txt" "$run/result.txt" "$run/snapshot.txt"
    launch "$(winebed_windows_path "$probe")" -dialog "$1" -window -software -nosound "${@:2}"
    wait_for '[ -s "$run/started.txt" ]' "the first frame"
    read -r origin_x origin_y <"$run/started.txt"
    [[ "$origin_x $origin_y" =~ ^-?[0-9]+\ -?[0-9]+$ ]] ||
        fail "started.txt holds no client origin: $(od -c "$run/started.txt" | head -2)"
}

expect() {
    grep -qxF "$1" "$run/result.txt" 2>/dev/null || fail "no line \"$1\" in the results"
}

# digits TEXT PLACE...: the captured frame shows the numbers TEXT at those places.
digits() {
    wait_for '[ -e "$run/snapshot.txt" ]' "the snapshot"
    local text="$1" seen
    shift
    seen="$("$python" -m corvane_e2e.read_digits "$run/frame.ppm" "$art" "$@")" ||
        fail "the digits could not be read"
    [ "$seen" = "$text" ] || fail "the digits read \"$seen\", not \"$text\""
}

# The cases run as one command, so that one stopped by a shell error never
# reaches "passed".
{
case "$case_name" in
main_menu)
    start_dialog main -snapshot 2
    wait_for '[ -e "$run/snapshot.txt" ]' "the snapshot"
    "$python" -m corvane_e2e.compare_art "$run/frame.ppm" "$art" main_menu main_menu.new_game main_menu.load_game \
        main_menu.high_scores main_menu.quit || fail "the main menu is not its art"
    drag_from main_menu.quit main_menu.new_game
    sleep 1.5
    [ ! -e "$run/exit-code" ] && [ ! -s "$run/result.txt" ] || fail "the drag did something"
    click main_menu.quit
    click box.yes
    finished
    expect "result 5"
    ;;
new_game)
    start_dialog newgame
    # shellcheck disable=SC2046
    keys $(erase 11) $(typed Zed)
    click new_game.difficulty_102
    click new_game.ok
    finished
    expect "result 1"
    expect "name Zed"
    expect "difficulty 102"
    ;;
save_and_load)
    start_dialog save
    click slots.0
    # shellcheck disable=SC2046
    keys $(erase 10) $(typed Mine) Return
    finished
    expect "result 1"
    expect "saved game00.crv Mine"
    [ "$(saves record "$run/game00.crv" FNAM) $(saves record "$run/game00.crv" NAME)" = "b'Mine' b'Probe Pilot'" ] ||
        fail "game00.crv does not hold the label"
    start_dialog load
    click slots.confirm       # Load, still disabled
    sleep 1
    [ ! -e "$run/exit-code" ] || fail "Load closed the dialog without a slot"
    click slots.0
    click slots.confirm
    finished
    expect "result 1"
    expect "loaded game00.crv"
    ;;
in_game_menu)
    start_dialog escmenu
    click esc_menu.new_game
    click box.no              # the game is not saved first
    click new_game.cancel
    keys Escape
    finished
    expect "result 6"
    expect "difficulty 101"
    ! grep -q '^saved' "$run/result.txt" || fail "the game was saved"
    ;;
end_game)
    start_dialog endgame -snapshot 2
    digits "012 231 003 000 045 999" end_game.cubes end_game.hours end_game.assimilated end_game.struck \
        end_game.attacks end_game.score
    click end_game.ok         # the high scores
    [ ! -e "$run/exit-code" ] || fail "Ok closed the dialog before the high scores"
    click high_scores.ok
    finished
    ;;
high_scores)
    start_dialog hiscore -snapshot 2
    digits "999 300 000" high_scores.score_0 high_scores.score_1 high_scores.score_9
    click high_scores.credits
    click high_scores.ok      # under the box: nothing
    [ ! -e "$run/exit-code" ] || fail "the high scores closed behind the credits box"
    click box.ok
    click high_scores.ok
    finished
    ;;
*)
    echo "dialogs.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac
checked=1
}
[ "${checked:-}" = 1 ] || fail "the case stopped before its end"
gamebed_done=yes
echo "$case_name: passed"
