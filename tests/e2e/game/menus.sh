#!/usr/bin/env bash
# menus.sh CASE BUILD DRIVER [ARG...]
#
# The menus and dialogs of the running game under Wine (gamebed.sh), driven
# with xdotool and read off root-window screenshots: pictures against the
# data tool's art (corvane_e2e.check_screen), buttons frame by frame and
# numbers by template match against "bmp\digits.bmp" (corvane_e2e.read_menus),
# saved games and "hiscore.dat" parsed by corvane_e2e.saves.
#
# main_menu: the main menu stands alone, its four buttons as their art;
#   dragging from Quit to New Game does nothing; High Scores shows ten
#   300s, Credits a box with one Ok and three lines of text, and back;
#   Quit, No keeps the menu; Quit, Yes ends the program.
# save_load: New Game, eleven BackSpaces, a name, difficulty 102, Ok: the
#   bridge (another new game while a cube shares the quadrant). Escape,
#   Save Game, slot 0, a label, Enter: game00.crv holds the label, the name
#   and 102. A torpedo leaves; Load Game keeps Load disabled until slot 0
#   is clicked, and Load brings the saved torpedoes and place back.
# cancel: in a new game of difficulty 102, saved to slot 0, the in-game
#   New Game, No, Cancel shows the in-game menu again, and Escape the same
#   game: saved to slot 1, it holds the name and 102, the ship's place and
#   the stars of slot 0.
# won: after New Game with a typed name, Load Game of a crafted game
#   without NAME (one weak cube straight ahead, heading 0, tubes 100,
#   shields 999 and up): a torpedo wins it (Fire pressed again while the
#   cube's beam keeps it idle); the end-of-game dialog shows 001 cubes and
#   the won game's score from its own values; Ok shows the score in the
#   high scores' first row; Ok gives the main menu. "hiscore.dat" holds the
#   row with the loaded game's name (the empty name a save without NAME
#   stands for) and that score.
# slots: slot files with an FNAM length of 0xFFFFFFFF, cut short, of
#   version 2, and a folder named game05.crv list in the load dialog; the
#   version-2 file shows a box and the main menu stays. In a new game,
#   saving to slot 5 shows a box, the in-game menu stays, and the folder is
#   still a folder.
# negative_score: a "hiscore.dat" with a negative score shows it as 000.
# Every case ends with Quit, Yes: exit code 0, no message box of the
# system, no ExceptionReport.txt.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
gamebed_begin "$1" "$2" "$3"
shift 3

player_name="Zed"

# The pointer off every button and dialog, so that the game's cursor
# covers none of what is compared.
away() {
    point_at window.corner
    sleep 1
}

# buttons PLACE FRAME...: the buttons as those frames, once the game has
# drawn them so.
buttons() {
    local places="$*"
    away
    within 60 'read_menus button $places' || fail "buttons not as their art: $(cat "$run/read.txt")"
    cat "$run/read.txt"
}

# numbers EXPECTED PLACE...: the digits at those places read EXPECTED.
numbers() {
    local expected="$1"
    shift
    local places="$*"
    away
    within 60 'read_menus numbers $places && [ "$(cat "$run/read.txt")" = "$expected" ]' ||
        fail "the numbers read \"$(cat "$run/read.txt")\", not \"$expected\""
    echo "the numbers read $expected"
}

# box_with_ok WHAT [LINES]: a game message box with Ok alone and lines of
# green text (LINES of them if given); pressing Ok closes it. The lines are
# counted above the buttons, whose labels are green too.
box_with_ok() {
    local lines
    wait_for "shown $message_box" "$1"
    buttons box.ok 0
    read_menus button box.no 0 && fail "$1 has a second button"
    read_menus lines box.text
    lines="$(cat "$run/read.txt")"
    [ "$lines" -ge 1 ] && [ "$lines" = "${2:-$lines}" ] || fail "$1 shows $lines lines of text"
    echo "$1: Ok alone, $lines lines of text"
    click box.ok
}

main_buttons() {
    buttons main_menu.new_game 0 main_menu.load_game 0 main_menu.high_scores 0 main_menu.quit 0
}

# quit_question QUIT_PLACE: Quit (of the main or the in-game menu) asks.
quit_question() {
    click_until "$1" "shown $quit_question" "the quit question"
    buttons box.yes 0 box.no 0
}

high_scores_shown() {
    wait_for "shown $high_scores_dialog" "$1"
}

# The ten rows' scores read EXPECTED.
high_scores_read() {
    numbers "$1" high_scores.score_{0..9}
}

# new_game_dialog NAME DIFFICULTY: the typed name and a difficulty lamp
# (100-102), Ok.
new_game_dialog() {
    wait_for "shown $new_game_dialog" "the new-game dialog"
    # shellcheck disable=SC2046
    keys $(erase 11) $(typed "$1")
    click "new_game.difficulty_$2"
    click new_game.ok
    bridge_shown
}

esc_menu() {
    keys_until "shown $esc_menu_places" "the in-game menu" Escape
}

esc_menu_shown() {
    wait_for "shown $esc_menu_places" "$1"
}

slot_dialog_shown() {
    wait_for "shown $slot_dialog" "$1"
}

# save_to SLOT LABEL: Save Game from the in-game menu, the slot, the label
# typed over "Empty Slot", Enter.
save_to() {
    click_until esc_menu.save_game "shown $slot_dialog" "the save dialog"
    click "slots.$1"
    # shellcheck disable=SC2046
    keys $(erase 10) $(typed "$2") Return
}

# torpedoes_read N: Torpedoes shows N.
torpedoes_read() {
    local want="$1"
    keys 2
    rest_pointer
    wait_for '[ "$(panel_number 2 torpedoes)" = "$want" ]' "$want torpedoes"
}

place() {
    rest_pointer
    keys_until 'p="$(panel_number 5 "quadrant x"),$(panel_number 5 "quadrant y") $(panel_number 5 "sector x"),$(panel_number 5 "sector y")"
                [[ "$p" =~ ^[1-8],[1-8]\ [1-8],[1-8]$ ]]' "Status's place" 5 >&2
    echo "$p"
}

# saved_as FILE KEY=VALUE...: the run's saved game FILE holds those values
# (corvane_e2e.saves's keys).
saved_as() {
    local file="$1" want got
    shift
    for want in "$@"; do
        got="$(save_value "$file" "${want%%=*}")"
        [ "$got" = "${want#*=}" ] || fail "$file holds ${want%%=*} \"$got\", not \"${want#*=}\""
    done
    echo "$file holds $*"
}

case "$case_name" in
main_menu)
    start "$@"
    wait_for_menu
    main_buttons
    # Pressed on Quit, released on New Game: neither acts.
    drag_from main_menu.quit main_menu.new_game
    sleep 3
    menu_shown || fail "the menu went after the drag: $(cat "$run/check.txt")"
    main_buttons
    shown new_game && fail "the drag opened the new-game dialog"
    shown box && fail "the drag asked to quit"
    echo "the drag from Quit to New Game did nothing"
    click_until main_menu.high_scores "shown $high_scores_dialog" "the high scores"
    buttons high_scores.ok 0 high_scores.credits 0
    high_scores_read "300 300 300 300 300 300 300 300 300 300"
    click high_scores.credits
    box_with_ok "the credits box" 3
    high_scores_shown "the high scores after the credits"
    click high_scores.ok
    wait_for_menu
    quit_question main_menu.quit
    click box.no
    wait_for_menu
    main_buttons
    [ ! -e "$run/exit-code" ] || fail "No ended the program"
    quit_question main_menu.quit
    click box.yes
    finished
    ;;
save_load)
    start "$@"
    wait_for_menu
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    new_game_dialog "$player_name" 102
    quiet_quadrant new_game_dialog "$player_name" 102
    esc_menu
    save_to 0 Orbit
    esc_menu_shown "the in-game menu after saving"
    [ -s "$run/game00.crv" ] || fail "no game00.crv"
    saved_as game00.crv label=Orbit "name=$player_name" difficulty=102
    saved_torpedoes="$(save_value game00.crv torpedoes)"
    keys Escape
    bridge_shown
    saved_place="$(place)"
    torpedoes_read "$saved_torpedoes"
    click torpedoes.fire
    rest_pointer
    torpedoes_read $((saved_torpedoes - 1))
    echo "a torpedo left: $((saved_torpedoes - 1)) of $saved_torpedoes"
    keys 3 6 # the panels a new game shows

    esc_menu
    click_until esc_menu.load_game "shown $slot_dialog" "the load dialog"
    buttons slots.confirm 2 slots.cancel 0
    click slots.confirm # Load, disabled
    slot_dialog_shown "the load dialog after Load without a slot"
    click slots.0
    buttons slots.confirm 0
    click slots.confirm # Load
    bridge_shown
    torpedoes_read "$saved_torpedoes"
    [ "$(place)" = "$saved_place" ] || fail "the loaded game stands at $(place), saved at $saved_place"
    echo "the load brought $saved_torpedoes torpedoes and the place $saved_place back"
    esc_menu
    quit_question esc_menu.quit
    click box.yes
    finished
    ;;
cancel)
    start "$@"
    wait_for_menu
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    new_game_dialog "$player_name" 102
    esc_menu
    save_to 0 Before
    esc_menu_shown "the in-game menu after saving"
    click_until esc_menu.new_game "shown $quit_question" "the question to save"
    click_until box.no "shown $new_game_dialog" "the new-game dialog"
    click new_game.cancel
    esc_menu_shown "the in-game menu after Cancel"
    keys Escape
    bridge_shown
    esc_menu
    save_to 1 After
    esc_menu_shown "the in-game menu after the second save"
    saved_as game01.crv "name=$player_name" difficulty=102
    # The same game: the ship where it was saved before, and the galaxy's
    # stars, which nothing moves while cubes go about.
    saves same_game "$run/game00.crv" "$run/game01.crv" || fail "the game saved after Cancel is not the one saved before"
    echo "after New Game, No, Cancel the same game saves with the name and 102"
    quit_question esc_menu.quit
    click box.yes
    finished
    ;;
won)
    craft_save game03.crv won=1 tubes=100 shields=999 label=Last
    [ -z "$(crafted_value game03.crv name)" ] || fail "the crafted game has a name"
    start "$@"
    wait_for_menu
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    new_game_dialog Victor 101
    esc_menu
    click_until esc_menu.load_game "shown $slot_dialog" "the load dialog"
    click slots.3
    click slots.confirm # Load
    bridge_shown
    keys 2
    fire_until_won
    away
    wait_for 'read_menus numbers end_game.{cubes,hours,assimilated,struck,attacks,score} && ! grep -q "?" "$run/read.txt"' \
        "the end-of-game dialog's numbers"
    read -r cubes hours assimilated struck attacks score <"$run/read.txt"
    echo "the end of the game: cubes $cubes, hours $hours, $assimilated $struck $attacks, score $score"
    [ "$cubes" = 001 ] || fail "the dialog shows $cubes cubes destroyed"
    want="$(saves won_score "$(crafted_value game03.crv difficulty)" "$hours" "$assimilated" "$struck" "$attacks")"
    [ "$score" = "$want" ] || fail "the dialog shows the score $score; its values give $want"
    [ $((10#$hours)) -ge "$(crafted_value game03.crv hoursused)" ] || fail "fewer hours used than loaded"
    click_until end_game.ok "shown $high_scores_dialog" "the high scores"
    high_scores_read "$score 300 300 300 300 300 300 300 300 300"
    click high_scores.ok
    wait_for_menu
    # The whole table is read, then its first row taken: a pipe into head
    # could close before the reader had written every row, and the reader's
    # broken pipe would fail the run.
    row="$(saves hiscores "$run/hiscore.dat")" || fail "hiscore.dat does not read"
    row="${row%%$'\n'*}"
    [ "$row" = "'' $((10#$score))" ] || fail "hiscore.dat's first row is $row, not the unnamed $((10#$score))"
    echo "hiscore.dat's first row: $row"
    quit_question main_menu.quit
    click box.yes
    finished
    ;;
slots)
    craft_save game00.crv label=Fine
    saves broken "$run/game00.crv" "$run/game01.crv" length FNAM 0xFFFFFFFF &&
        saves broken "$run/game00.crv" "$run/game02.crv" truncated &&
        saves broken "$run/game00.crv" "$run/game03.crv" version 2 &&
        mkdir "$run/game05.crv" || fail "cannot break the slot files"
    start "$@"
    wait_for_menu
    click_until main_menu.load_game "shown $slot_dialog" "the load dialog over the broken slots"
    click slots.3 # version 2
    click slots.confirm # Load
    box_with_ok "the box refusing version 2"
    wait_for_menu
    main_buttons
    echo "the main menu stayed after the refused load"
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    new_game_dialog "$player_name" 101
    esc_menu
    save_to 5 Five
    box_with_ok "the box of the failed save"
    esc_menu_shown "the in-game menu after the failed save"
    [ -d "$run/game05.crv" ] || fail "game05.crv is no longer a folder"
    quit_question esc_menu.quit
    click box.yes
    finished
    ;;
negative_score)
    rows=()
    for i in 0 1 2 3 4 5 6 7 8; do rows+=("Row $i=$((900 - 100 * i))"); done
    saves write_hiscores "$run/hiscore.dat" "${rows[@]}" "Below=-5" || fail "cannot write hiscore.dat"
    start "$@"
    wait_for_menu
    click_until main_menu.high_scores "shown $high_scores_dialog" "the high scores"
    high_scores_read "900 800 700 600 500 400 300 200 100 000"
    click high_scores.ok
    wait_for_menu
    quit_question main_menu.quit
    click box.yes
    finished
    ;;
*)
    echo "menus.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_passed
