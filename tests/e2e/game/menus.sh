#!/usr/bin/env bash
# menus.sh CASE BUILD DRIVER [ARG...]
#
# The menus and dialogs of the running game under Wine (gamebed.sh), driven
# with xdotool and read off root-window screenshots: pictures against the
# data tool's art (check-screen.py), buttons frame by frame and numbers by
# template match against "bmp\digits.bmp" (read-menus.py), saved games and
# "hiscore.dat" parsed by savefile.py.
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
# shellcheck source=gamebed.sh
source "$here/gamebed.sh"
gamebed_begin "$1" "$2" "$3"
shift 3

player_name="Zed"
esc_buttons="$(for k in 0 1 2 3 4 5; do echo -n "bmp/mainbut.bmp 182 $((87 + 54 * k)) "; done)"

# read_menus MODE [ARG...]: read-menus.py on a fresh screenshot; its report
# is in $run/read.txt.
read_menus() {
    screenshot
    "$python" "$here/read-menus.py" "$1" "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y" "${@:2}" >"$run/read.txt" 2>&1
}

# The pointer off every button and dialog, so that the game's cursor
# covers none of what is compared.
away() {
    xdotool mousemove $((origin_x + 630)) $((origin_y + 470))
    sleep 1
}

# buttons STRIP FRAME X Y...: the buttons as those frames, once the game has
# drawn them so.
buttons() {
    local places="$*"
    away
    within 60 'read_menus button $places' || fail "buttons not as their art: $(cat "$run/read.txt")"
    cat "$run/read.txt"
}

# numbers EXPECTED X Y...: the digits at those places read EXPECTED.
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
    wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284' "$1"
    buttons dlgbutt.bmp 0 380 284
    read_menus button dlgbutt.bmp 0 280 284 && fail "$1 has a second button"
    read_menus lines 180 140 448 283
    lines="$(cat "$run/read.txt")"
    [ "$lines" -ge 1 ] && [ "$lines" = "${2:-$lines}" ] || fail "$1 shows $lines lines of text"
    echo "$1: Ok alone, $lines lines of text"
    click 428 300 # Ok
}

main_buttons() {
    buttons mainbut.bmp 0 185 90 mainbut.bmp 0 185 152 mainbut.bmp 0 185 214 mainbut.bmp 0 185 276
}

quit_question() {
    click 300 "$1" # Quit
    wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284 bmp/dlgbutt.bmp 280 284' "the quit question"
    buttons dlgbutt.bmp 0 380 284 dlgbutt.bmp 0 280 284
}

high_scores_shown() {
    wait_for 'shown bmp/hiscore.bmp 154 54 bmp/dlgbutt.bmp 374 386 bmp/dlgbutt.bmp 264 386' "$1"
}

# The ten rows' scores read EXPECTED.
high_scores_read() {
    local places=() row
    for row in 0 1 2 3 4 5 6 7 8 9; do places+=(428 $((145 + 24 * row))); done
    numbers "$1" "${places[@]}"
}

# new_game_dialog NAME DIFFICULTY_Y: the typed name and a difficulty box, Ok.
new_game_dialog() {
    wait_for 'shown bmp/newgame.bmp 160 120 bmp/dlgbutt.bmp 325 318 bmp/dlgbutt.bmp 225 318' "the new-game dialog"
    # shellcheck disable=SC2046
    keys $(printf 'BackSpace %.0s' $(seq 11)) $(sed 's/./& /g' <<<"$1")
    click 256 "$2"
    click 373 334 # Ok
    bridge_shown
}

bridge_shown() {
    rest_pointer
    wait_for 'check_screen bridge "$origin_x" "$origin_y"' "the bridge's buttons"
}

esc_menu() {
    keys Escape
    esc_menu_shown "the in-game menu"
}

esc_menu_shown() {
    wait_for 'shown bmp/escmenu.bmp 176 27 $esc_buttons' "$1"
}

slot_dialog_shown() {
    wait_for 'shown bmp/loadsave.bmp 154 60 bmp/dlgbutt.bmp 344 383 bmp/dlgbutt.bmp 194 383' "$1"
}

# save_to SLOT LABEL: Save Game from the in-game menu, the slot, the label
# typed over "Empty Slot", Enter.
save_to() {
    click 300 219 # Save Game
    slot_dialog_shown "the save dialog"
    click 300 $((115 + 36 * $1))
    # shellcheck disable=SC2046
    keys $(printf 'BackSpace %.0s' $(seq 10)) $(sed 's/./& /g' <<<"$2") Return
}

# save_value FILE KEY: savefile.py's value of KEY in the run's FILE.
save_value() {
    "$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); import savefile
print(savefile.values(savefile.read_save(sys.argv[2]))[sys.argv[3]])' "$here" "$run/$1" "$2"
}

# bridge_number KIND NAME: the panel's number, read by read-bridge.py.
bridge_number() {
    screenshot
    "$python" "$here/read-bridge.py" numbers "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y" "$1" | tr -d '\r' | sed -n "s/^${2// /_}=//p"
}

# torpedoes_read N: Torpedoes shows N.
torpedoes_read() {
    local want="$1"
    keys 2
    rest_pointer
    wait_for '[ "$(bridge_number 2 torpedoes)" = "$want" ]' "$want torpedoes"
}

place() {
    keys 5
    rest_pointer
    wait_for 'p="$(bridge_number 5 "quadrant x"),$(bridge_number 5 "quadrant y") $(bridge_number 5 "sector x"),$(bridge_number 5 "sector y")"
              [[ "$p" =~ ^[1-8],[1-8]\ [1-8],[1-8]$ ]]' "Status's place"
    echo "$p"
}

# saved_as FILE KEY=VALUE...: the run's saved game FILE holds those values
# (savefile.py's keys).
saved_as() {
    local file="$1" want got
    shift
    for want in "$@"; do
        got="$(save_value "$file" "${want%%=*}")"
        [ "$got" = "${want#*=}" ] || fail "$file holds ${want%%=*} \"$got\", not \"${want#*=}\""
    done
    echo "$file holds $*"
}

# True when Status's condition light is red: a cube shares the quadrant.
cube_here() {
    place >/dev/null
    screenshot
    "$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); from bridgescreen import Screen
r, g, b = Screen(sys.argv[2], *(int(v) for v in sys.argv[3:])).raw(458, 152)
sys.exit(0 if r > 160 and g < 100 else 1)' "$here" "$run/root.rgb" "$screen_width" "$screen_height" \
        "$origin_x" "$origin_y"
}

# A cube sharing the starting quadrant wears the ship down while the case
# runs: as a player would, the case starts another game (at most five
# times), with the panels of a new game shown.
quiet_quadrant() {
    local try
    for try in 1 2 3 4 5; do
        cube_here || break
        echo "a cube in the starting quadrant: another new game"
        keys 3 6
        esc_menu
        click 300 111 # New Game
        wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284 bmp/dlgbutt.bmp 280 284' "the question to save"
        click 328 300 # No
        new_game_dialog "$player_name" 292
    done
    keys 3 6
}

quit_from_game() {
    esc_menu
    quit_question 381
    click 428 300 # Yes
    finished
}

case "$case_name" in
main_menu)
    start "$@"
    wait_for_menu
    main_buttons
    # Pressed on Quit, released on New Game: neither acts.
    xdotool mousemove $((origin_x + 300)) $((origin_y + 300)) mousedown 1
    sleep 0.5
    xdotool mousemove $((origin_x + 300)) $((origin_y + 114))
    sleep 0.5
    xdotool mouseup 1
    sleep 3
    menu_shown || fail "the menu went after the drag: $(cat "$run/check.txt")"
    main_buttons
    shown bmp/newgame.bmp 160 120 && fail "the drag opened the new-game dialog"
    shown bmp/msgbox.bmp 160 120 && fail "the drag asked to quit"
    echo "the drag from Quit to New Game did nothing"
    click 300 238 # High Scores
    high_scores_shown "the high scores"
    buttons dlgbutt.bmp 0 374 386 dlgbutt.bmp 0 264 386
    high_scores_read "300 300 300 300 300 300 300 300 300 300"
    click 312 402 # Credits
    box_with_ok "the credits box" 3
    high_scores_shown "the high scores after the credits"
    click 422 402 # Ok
    wait_for_menu
    quit_question 300
    click 328 300 # No
    wait_for_menu
    main_buttons
    [ ! -e "$run/exit-code" ] || fail "No ended the program"
    quit_question 300
    click 428 300 # Yes
    finished
    ;;
save_load)
    start "$@"
    wait_for_menu
    click 300 114 # New Game
    new_game_dialog "$player_name" 292 # difficulty 102
    quiet_quadrant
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
    click 230 154 # torpedo fire
    rest_pointer
    torpedoes_read $((saved_torpedoes - 1))
    echo "a torpedo left: $((saved_torpedoes - 1)) of $saved_torpedoes"
    keys 3 6 # the panels a new game shows

    esc_menu
    click 300 165 # Load Game
    slot_dialog_shown "the load dialog"
    buttons dlgbutt.bmp 2 344 383 dlgbutt.bmp 0 194 383
    click 392 399 # Load, disabled
    slot_dialog_shown "the load dialog after Load without a slot"
    click 300 115 # slot 0
    buttons dlgbutt.bmp 0 344 383
    click 392 399 # Load
    bridge_shown
    torpedoes_read "$saved_torpedoes"
    [ "$(place)" = "$saved_place" ] || fail "the loaded game stands at $(place), saved at $saved_place"
    echo "the load brought $saved_torpedoes torpedoes and the place $saved_place back"
    quit_from_game
    ;;
cancel)
    start "$@"
    wait_for_menu
    click 300 114 # New Game
    new_game_dialog "$player_name" 292 # difficulty 102
    esc_menu
    save_to 0 Before
    esc_menu_shown "the in-game menu after saving"
    click 300 111 # New Game
    wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284 bmp/dlgbutt.bmp 280 284' "the question to save"
    click 328 300 # No
    wait_for 'shown bmp/newgame.bmp 160 120 bmp/dlgbutt.bmp 325 318 bmp/dlgbutt.bmp 225 318' "the new-game dialog"
    click 273 334 # Cancel
    esc_menu_shown "the in-game menu after Cancel"
    keys Escape
    bridge_shown
    esc_menu
    save_to 1 After
    esc_menu_shown "the in-game menu after the second save"
    saved_as game01.crv "name=$player_name" difficulty=102
    # The same game: the ship where it was saved before, and the galaxy's
    # stars, which nothing moves while cubes go about.
    "$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); import savefile
STAR = 3
def seen(chunks):
    ship = savefile.ship(chunks)
    stars = [(q, o) for q, quadrant in enumerate(savefile.galaxy(chunks)) for o in quadrant["objects"] if o[2] == STAR]
    return ship["quadrant"], ship["sector"], ship["torpedoes"], stars
before, after = (seen(savefile.read_save(f)) for f in sys.argv[2:4])
sys.exit(0 if before == after and before[3] else 1)' "$here" "$run/game00.crv" "$run/game01.crv" ||
        fail "the game saved after Cancel is not the one saved before"
    echo "after New Game, No, Cancel the same game saves with the name and 102"
    quit_question 381
    click 428 300 # Yes
    finished
    ;;
won)
    craft_save game03.crv won=1 tubes=100 shields=999 label=Last
    [ -z "$(crafted_value game03.crv name)" ] || fail "the crafted game has a name"
    start "$@"
    wait_for_menu
    click 300 114 # New Game
    new_game_dialog Victor 268 # difficulty 101
    esc_menu
    click 300 165 # Load Game
    slot_dialog_shown "the load dialog"
    click 300 223 # slot 3
    click 392 399 # Load
    bridge_shown
    keys 2
    fire_until_won
    away
    wait_for 'read_menus numbers 424 186 424 211 424 236 424 261 424 286 424 311 && ! grep -q "?" "$run/read.txt"' \
        "the end-of-game dialog's numbers"
    read -r cubes hours assimilated struck attacks score <"$run/read.txt"
    echo "the end of the game: cubes $cubes, hours $hours, $assimilated $struck $attacks, score $score"
    [ "$cubes" = 001 ] || fail "the dialog shows $cubes cubes destroyed"
    want="$("$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); import savefile
print("%03d" % min(999, savefile.won_game_score(*(int(v, 10) for v in sys.argv[2:]))))' \
        "$here" "$(crafted_value game03.crv difficulty)" "$hours" "$assimilated" "$struck" "$attacks")"
    [ "$score" = "$want" ] || fail "the dialog shows the score $score; its values give $want"
    [ $((10#$hours)) -ge "$(crafted_value game03.crv hoursused)" ] || fail "fewer hours used than loaded"
    click 320 348 # Ok
    high_scores_shown "the high scores"
    high_scores_read "$score 300 300 300 300 300 300 300 300 300"
    click 422 402 # Ok
    wait_for_menu
    row="$("$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); import savefile
print("%r %d" % savefile.read_hiscores(sys.argv[2])[0])' "$here" "$run/hiscore.dat")" ||
        fail "hiscore.dat does not read"
    [ "$row" = "'' $((10#$score))" ] || fail "hiscore.dat's first row is $row, not the unnamed $((10#$score))"
    echo "hiscore.dat's first row: $row"
    quit_question 300
    click 428 300 # Yes
    finished
    ;;
slots)
    craft_save game00.crv label=Fine
    "$python" - "$here" "$run" <<'PY' || fail "cannot break the slot files"
import os, sys
sys.path.insert(0, sys.argv[1])
import savefile
run = sys.argv[2]
good = open(os.path.join(run, "game00.crv"), "rb").read()
for slot, data in ((1, savefile.with_length(good, "FNAM", 0xFFFFFFFF)), (2, savefile.truncated(good)),
                   (3, savefile.with_version(good, 2))):
    open(os.path.join(run, "game%02d.crv" % slot), "wb").write(data)
os.mkdir(os.path.join(run, "game05.crv"))
PY
    start "$@"
    wait_for_menu
    click 300 176 # Load Game
    slot_dialog_shown "the load dialog over the broken slots"
    click 300 223 # slot 3, version 2
    click 392 399 # Load
    box_with_ok "the box refusing version 2"
    wait_for_menu
    main_buttons
    echo "the main menu stayed after the refused load"
    click 300 114 # New Game
    new_game_dialog "$player_name" 268
    esc_menu
    save_to 5 Five
    box_with_ok "the box of the failed save"
    esc_menu_shown "the in-game menu after the failed save"
    [ -d "$run/game05.crv" ] || fail "game05.crv is no longer a folder"
    quit_question 381
    click 428 300 # Yes
    finished
    ;;
negative_score)
    "$python" -c 'import sys; sys.path.insert(0, sys.argv[1]); import savefile
savefile.write_hiscores(sys.argv[2], [("Row %d" % i, 900 - 100 * i) for i in range(9)] + [("Below", -5)])' \
        "$here" "$run/hiscore.dat" || fail "cannot write hiscore.dat"
    start "$@"
    wait_for_menu
    click 300 238 # High Scores
    high_scores_shown "the high scores"
    high_scores_read "900 800 700 600 500 400 300 200 100 000"
    click 422 402 # Ok
    wait_for_menu
    quit_question 300
    click 428 300 # Yes
    finished
    ;;
*)
    echo "menus.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_passed
