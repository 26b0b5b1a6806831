#!/usr/bin/env bash
# playthrough.sh CASE BUILD DRIVER [ARG...]
#
# A player's game, the same for every rasterizer: corvane.exe under Wine with
# -driver DRIVER, -nosound and the arguments, on a display of the run's own
# (gamebed.sh), driven with xdotool and checked on the screen at each step.
# Each case keeps its screens, as the window's 640 x 480 picture in PPM, in
# SCREENS/<rasterizer>/ (SCREENS is $CORVANE_SCREENS, by default
# BUILD/e2e-screens), where compare-screens.py holds the pure 2-D ones of
# the four rasterizers against each other.
#
# play: the main menu; New Game, a typed name, difficulty 101, Ok; the
#   bridge's buttons over the tactical view; the Right arrow turns the view;
#   a sector clicked in the view, Plot Course on the Computer panel and
#   impulse engage on Nav move the ship (Status shows another sector); a
#   torpedo leaves (one fewer on Status); phasers fire; Escape, Save Game in
#   slot 2, Quit, Yes: the program ends with 0. The saved game and what
#   Status showed when it was saved go to SCREENS/<rasterizer>/.
# reload: the game saved by play in a fresh folder; Load Game, slot 2, Load:
#   Status shows the same quadrant, sector, energy, shields, torpedoes,
#   systems and cubes (and no more hours left); Escape, Quit, Yes.
# win: two crafted games of Victor's (gamebed's craft_save): in slot 4 a
#   quiet one, whose eight panels are kept, in slot 3 one with one cube
#   left, right ahead. Load Game of slot 4, the panels, Escape, Load Game of
#   slot 3; a torpedo wins the game: the end-of-game dialog, Ok, the
#   high-score table, Ok, the main menu, Quit, Yes; "hiscore.dat" holds
#   Victor's row with the won score.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=gamebed.sh
source "$here/gamebed.sh"
gamebed_begin "$1" "$2" "$3"
shift 3
game_args=("$@")

# The rasterizer's name: the driver, and for drawplex which of its two.
rasterizer="${driver%.dll}"
if [ "$rasterizer" = drawplex ]; then
    case " ${game_args[*]} " in
    *" -software "*) rasterizer=drawplex-software ;;
    *) rasterizer=drawplex-d3d ;;
    esac
fi
screens="${CORVANE_SCREENS:-$build/e2e-screens}/$rasterizer"
mkdir -p "$screens" || fail "cannot make $screens"
dialogs="$here/../dialogs"
esc_buttons="$(for k in 0 1 2 3 4 5; do echo -n "bmp/mainbut.bmp 182 $((87 + 54 * k)) "; done)"
player_name="Zed Vance"

# window_picture FILE: the window's picture off a fresh screenshot, as PPM.
window_picture() {
    screenshot
    convert -size "${screen_width}x${screen_height}" -depth 8 "rgb:$run/root.rgb" \
        -crop "640x480+$origin_x+$origin_y" +repage "ppm:$1" || fail "cannot cut the window's picture"
}

# keep NAME: the window's picture as the case's screen NAME. The pointer
# goes to a place beside its resting one, then to rest, each time until the
# window shows the game's cursor there: the first frame that does was drawn
# after every click and key before the move (a frame under emulation can
# take seconds), and the last puts the cursor alike everywhere. The picture
# is taken once two in a row agree (a screen with the tactical view behind
# never stands still: there the last one is kept).
keep() {
    local kept="$screens/$case_name-$1.ppm"
    cursor_at 630 460
    cursor_at 630 470
    window_picture "$kept"
    within 10 'cp "$kept" "$run/previous.ppm" && window_picture "$kept" && cmp -s "$kept" "$run/previous.ppm"' || true
}

# cursor_at X Y: the pointer to (X, Y) of the window, until the window shows
# the game's cursor there.
cursor_at() {
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2))
    # The condition runs where $1 and $2 are no longer these.
    wait_for "check_screen cursor $origin_x $origin_y $1 $2" "the game's cursor at $1, $2"
}

# hover X Y: the pointer to (X, Y) of the window, then as long again as the
# window took to show the game's cursor there, so that a whole frame has
# seen the pointer there.
hover() {
    local started=$SECONDS
    cursor_at "$@"
    sleep $((SECONDS - started + 1))
}

# Status: the right panel (at 320, 24) shows it after '5'. Prints
# "name=value" lines: quadrant and sector (1-8 each), hours left, energy,
# shields, torpedoes, cubes and the seven systems.
status_places=(440 28 458 28 488 28 506 28 440 51 440 74 440 97 440 120 440 166)
for i in 0 1 2 3 4 5 6; do status_places+=(597 $((28 + 23 * i))); done
status_names=(quadrant_x quadrant_y sector_x sector_y hours energy shields torpedoes cubes
    shieldgen sensors map engines phasers tubes computer)

read_status() {
    keys 5
    window_picture "$run/status.ppm"
    local values i
    read -r -a values < <(python3 "$dialogs/read-digits.py" "$run/status.ppm" "$art/bmp/digits.bmp" \
        "${status_places[@]}")
    for i in "${!status_names[@]}"; do
        local value="${values[$i]}"
        # The quadrant and sector are single digits.
        [ "$i" -ge 4 ] || value="${value:0:1}"
        case "$value" in *'?'*) return 1 ;; esac
        echo "${status_names[$i]}=$((10#$value))"
    done
}

# status_of NAME: Status's value NAME as last read into $run/status.txt.
status_of() {
    sed -n "s/^$1=//p" "$run/status.txt"
}

wait_for_status() {
    wait_for 'read_status >"$run/status.txt"' "Status's digits"
    cat "$run/status.txt" >&2
}

position() {
    echo "$(status_of quadrant_x),$(status_of quadrant_y) $(status_of sector_x),$(status_of sector_y)"
}

wait_for_bridge() {
    rest_pointer
    wait_for 'check_screen bridge "$origin_x" "$origin_y"' "the bridge's buttons"
}

# load_slot Y NAME [over-game]: in the load dialog, the slot whose row is
# at Y, kept as the screen NAME, then Load; the bridge shows the loaded
# game. Over a running game (over-game) the bridge's buttons show above the
# dialog, so the dialog's going is waited for first; from the main menu that
# wait is left out, since the loaded game's clock runs meanwhile.
load_slot() {
    local dialog='bmp/loadsave.bmp 154 60 bmp/dlgbutt.bmp 344 383 bmp/dlgbutt.bmp 194 383'
    wait_for "shown $dialog" "the load dialog"
    click 300 "$1"
    keep "$2"
    click 392 399 # Load
    [ "${3:-}" != over-game ] || wait_for "! shown $dialog" "the load dialog to close"
    wait_for_bridge
}

# The new-game dialog: the name typed over "Player Name", difficulty 101,
# Ok; the bridge shows the new game.
name_the_player() {
    keys $(printf 'BackSpace %.0s' $(seq 11)) Z e d space V a n c e
    click 256 268 # difficulty 101
    click 373 334 # Ok
    wait_for_bridge
}

# True when Status's condition light is red: a cube in the ship's quadrant.
cube_here() {
    wait_for_status
    PYTHONPATH="$dialogs" python3 -c 'import sys; from dialogart import read_ppm
r, g, b = read_ppm(sys.argv[1])[2](458, 152)
sys.exit(0 if r > 160 and g < 100 else 1)' "$run/status.ppm"
}

# Escape, then Quit and Yes in the in-game menu.
quit_from_game() {
    keys Escape
    wait_for 'shown bmp/escmenu.bmp 176 27 $esc_buttons' "the in-game menu"
    click 300 381 # Quit
    wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284 bmp/dlgbutt.bmp 280 284' "the quit question"
    click 428 300 # Yes
    finished
}

case "$case_name" in
play)
    start "${game_args[@]}"
    wait_for_menu
    keep menu
    click 300 114 # New Game
    wait_for 'shown bmp/newgame.bmp 160 120 bmp/dlgbutt.bmp 325 318 bmp/dlgbutt.bmp 225 318' "the new-game dialog"
    keep new-game
    name_the_player
    # A cube in the starting quadrant would fire at the ship from the first
    # hour on; a player starts again elsewhere.
    for try in 1 2 3 4 5 6; do
        cube_here || break
        echo "a cube in the starting quadrant: a new game" >&2
        keys 3 6 # the panels the bridge shows at first
        keys Escape
        wait_for 'shown bmp/escmenu.bmp 176 27 $esc_buttons' "the in-game menu"
        click 320 111 # New Game
        wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284 bmp/dlgbutt.bmp 280 284' "the question to save"
        click 328 300 # No
        wait_for 'shown bmp/newgame.bmp 160 120 bmp/dlgbutt.bmp 325 318 bmp/dlgbutt.bmp 225 318' "the new-game dialog"
        name_the_player
    done
    window_picture "$screens/play-bridge.ppm"
    wait_for_status

    # The Right arrow held turns the camera a degree a frame: the tactical
    # grid moves.
    cp "$run/status.ppm" "$run/unturned.ppm"
    keys Right # focus
    xdotool keydown Right
    wait_for 'window_picture "$run/turned.ppm" &&
        python3 "$here/check-screen.py" turned "$run/unturned.ppm" "$run/turned.ppm" >"$run/check.txt" 2>&1' \
        "the Right arrow to turn the view"
    xdotool keyup Right
    cat "$run/check.txt"

    # Shields up, at half the energy: a cube in the quadrant fires at the
    # ship every game hour.
    keys 4
    click 158 92 # shield energy, half the bar
    click 160 127 # shields on

    # A course to a sector clicked in the view: the Computer panel plots
    # it, Nav's impulse engage flies it. A blocked path moves nothing, so
    # other sectors are tried.
    start_position="$(position)"
    torpedoes="$(status_of torpedoes)"
    moved=
    for target in "320 420" "200 380" "440 380" "320 300" "250 330" "400 330" "180 420" "470 420"; do
        # The view finds the sector under the pointer when it draws a frame,
        # and the click takes the sector found last: the pointer rests there
        # until the window has shown a frame with it and one frame more.
        hover $target
        click $target
        keys 7
        click 400 152 # Plot Course
        keys 3
        click 194 131 # impulse engage
        if within 40 'read_status >"$run/status.txt" && [ "$(position)" != "$start_position" ]'; then
            moved=yes
            break
        fi
    done
    [ -n "$moved" ] || fail "no course took the ship from $start_position"
    echo "the ship moved from $start_position to $(position)" >&2

    # A torpedo: one fewer. Phasers fire at whatever cube the quadrant
    # holds; with none they do nothing, so only the program's going on is
    # checked.
    keys 2
    click 230 154 # torpedo fire
    wait_for 'read_status >"$run/status.txt" && [ "$(status_of torpedoes)" != "$torpedoes" ]' \
        "a torpedo to leave"
    [ "$(status_of torpedoes)" = $((torpedoes - 1)) ] ||
        fail "Status shows $(status_of torpedoes) torpedoes after firing one of $torpedoes"
    keys 1
    click 158 92 # phaser power, half the bar
    click 256 154 # phaser fire
    sleep 2

    # What Status shows when the game is saved (the clock stops while the
    # menu is open; a game hour may pass before Escape arrives).
    wait_for_status
    cp "$run/status.txt" "$screens/saved-status.txt"
    keys Escape
    wait_for 'shown bmp/escmenu.bmp 176 27 $esc_buttons' "the in-game menu"
    keep esc-menu
    click 300 219 # Save Game
    wait_for 'shown bmp/loadsave.bmp 154 60 bmp/dlgbutt.bmp 344 383 bmp/dlgbutt.bmp 194 383' "the save dialog"
    keep save
    click 300 187 # slot 2
    keys $(printf 'BackSpace %.0s' $(seq 10)) s e c o n d
    keep save-typed
    click 392 399 # Save
    wait_for 'shown bmp/escmenu.bmp 176 27 $esc_buttons' "the in-game menu after saving"
    [ -s "$run/game02.crv" ] || fail "Save Game wrote no game02.crv"
    cp "$run/game02.crv" "$screens/game02.crv"
    click 300 381 # Quit
    wait_for 'shown bmp/msgbox.bmp 160 120 bmp/dlgbutt.bmp 380 284 bmp/dlgbutt.bmp 280 284' "the quit question"
    click 428 300 # Yes
    finished
    ;;
reload)
    [ -s "$screens/game02.crv" ] || fail "no game saved by the play case in $screens"
    cp "$screens/game02.crv" "$run/" || fail "cannot copy the saved game"
    start "${game_args[@]}"
    wait_for_menu
    click 300 176 # Load Game
    load_slot 187 load
    wait_for_status
    # The game clock runs from the load on: a game hour may pass before
    # Status is read, and a cube in the quadrant may strike then.
    for name in quadrant_x quadrant_y sector_x sector_y torpedoes cubes; do
        saved="$(sed -n "s/^$name=//p" "$screens/saved-status.txt")"
        [ "$(status_of "$name")" = "$saved" ] ||
            fail "after loading, Status shows $name $(status_of "$name"), saved with $saved"
    done
    for name in hours energy shields shieldgen sensors map engines phasers tubes computer; do
        saved="$(sed -n "s/^$name=//p" "$screens/saved-status.txt")"
        least=$((saved - 10))
        [ "$name" != hours ] || least=$((saved - 4))
        [ "$(status_of "$name")" -le "$saved" ] && [ "$(status_of "$name")" -ge "$least" ] ||
            fail "after loading, Status shows $name $(status_of "$name"), saved with $saved"
    done
    quit_from_game
    ;;
win)
    # The panels' game: the one cube left far from the ship, which it
    # leaves alone while the panels are read.
    craft_save game04.crv seed=7 cubes=1 quadrant=4,1 sector=4,4 name=Victor label=Quiet
    cube="$(crafted_value game04.crv lastcube)"
    [ "${cube%,*,*}" = 0,5 ] || fail "the quiet game's cube is not where it was: $cube"
    # Shields up: the cube fires at the ship every game hour until the
    # torpedo strikes.
    craft_save game03.crv seed=7 won=1 shields=999 shieldsup=1 name=Victor label=Last
    start "${game_args[@]}"
    wait_for_menu
    click 300 176 # Load Game
    load_slot 259 load
    # The eight panels, two at a time, with the crafted game's values.
    for pair in "1 5" "2 6" "3 7" "4 8"; do
        keys $pair
        keep "panels-${pair// /}"
    done
    keys 3 6 # the panels the bridge shows at first
    keys Escape
    wait_for 'shown bmp/escmenu.bmp 176 27 $esc_buttons' "the in-game menu"
    click 320 165 # Load Game
    load_slot 223 load-in-game over-game
    keys 2
    fire_until_won
    keep end-game
    click 320 348 # Ok
    wait_for 'shown bmp/hiscore.bmp 154 54 bmp/dlgbutt.bmp 374 386 bmp/dlgbutt.bmp 264 386' "the high-score table"
    keep high-scores
    # The won game's row in the table the game saved holds the score the
    # end-of-game dialog showed: the crafted game's, less what the hours
    # spent since cost.
    shown_score="$(python3 "$dialogs/read-digits.py" "$screens/win-end-game.ppm" "$art/bmp/digits.bmp" 424 311)"
    row="$(PYTHONPATH="$here" python3 -c 'import sys; from savefile import read_hiscores
print(*["%s=%d" % row for row in read_hiscores(sys.argv[1])], sep="\n")' "$run/hiscore.dat" | grep "^Victor=")" ||
        fail "hiscore.dat holds no row of Victor's game"
    score="${row#Victor=}"
    [ "$score" = "$((10#$shown_score))" ] && [ "$score" -le "$(crafted_value game03.crv wonscore)" ] ||
        fail "hiscore.dat holds $score for Victor, the dialog showed $shown_score," \
            "the crafted game scores $(crafted_value game03.crv wonscore)"
    echo "Victor's game won with $score" >&2
    click 422 402 # Ok
    wait_for_menu
    quit_from_main_menu
    finished
    ;;
*)
    echo "playthrough.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_passed
