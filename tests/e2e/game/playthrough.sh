#!/usr/bin/env bash
# playthrough.sh CASE BUILD DRIVER [ARG...]
#
# A player's game, the same for every rasterizer: corvane.exe under Wine with
# -driver DRIVER, -nosound and the arguments, on a display of the run's own
# (gamebed.sh), driven with xdotool and checked on the screen at each step.
# Each case keeps its screens, as the window's 640 x 480 picture in PPM, in
# SCREENS/<rasterizer>/ (SCREENS is $CORVANE_SCREENS, by default
# BUILD/e2e-screens), where corvane_e2e.compare_screens holds the pure 2-D ones of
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
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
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
player_name="Zed Vance"

# window_picture FILE: the window's picture off a fresh screenshot, as PPM.
window_picture() {
    screenshot
    place_of window
    convert -size "${screen_width}x${screen_height}" -depth 8 "rgb:$run/root.rgb" \
        -crop "${place_width}x${place_height}+$origin_x+$origin_y" +repage "ppm:$1" || fail "cannot cut the window's picture"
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
    cursor_at window.near_corner
    cursor_at window.corner
    window_picture "$kept"
    within 10 'cp "$kept" "$run/previous.ppm" && window_picture "$kept" && cmp -s "$kept" "$run/previous.ppm"' || true
}

# cursor_at PLACE: the pointer to the place, until the window shows the
# game's cursor there.
cursor_at() {
    point_at "$1"
    # The condition runs where $1 and place_x are no longer these.
    wait_for "check_screen cursor $origin_x $origin_y $place_x $place_y" "the game's cursor at $1"
}

# hover PLACE: the pointer to the place, then as long again as the window
# took to show the game's cursor there, so that a whole frame has seen the
# pointer there.
hover() {
    local started=$SECONDS
    cursor_at "$@"
    sleep $((SECONDS - started + 1))
}

# Status: the right panel shows it after '5'. Prints "name=value" lines:
# quadrant and sector (1-8 each, single digits), hours left, energy,
# shields, torpedoes, cubes and the seven systems.
status_names=(quadrant_x quadrant_y sector_x sector_y hours energy shields torpedoes cubes
    shieldgen sensors map engines phasers tubes computer)

read_status() {
    keys 5
    window_picture "$run/status.ppm"
    local values i
    read -r -a values < <("$python" -m corvane_e2e.read_digits "$run/status.ppm" "$art" \
        "${status_names[@]/#/status.}")
    for i in "${!status_names[@]}"; do
        local value="${values[$i]}"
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

# load_slot SLOT NAME [over-game]: in the load dialog, the slot, kept as
# the screen NAME, then Load; the bridge shows the loaded
# game. Over a running game (over-game) the bridge's buttons show above the
# dialog, so the dialog's going is waited for first; from the main menu that
# wait is left out, since the loaded game's clock runs meanwhile.
load_slot() {
    wait_for "shown $slot_dialog" "the load dialog"
    click "slots.$1"
    keep "$2"
    click slots.confirm # Load
    [ "${3:-}" != over-game ] || wait_for "! shown $slot_dialog" "the load dialog to close"
    bridge_shown
}

# The new-game dialog: the name typed over "Player Name", difficulty 101,
# Ok; the bridge shows the new game.
name_the_player() {
    # shellcheck disable=SC2046
    keys $(erase 11) $(typed "$player_name")
    click new_game.difficulty_101
    click new_game.ok
    bridge_shown
}

case "$case_name" in
play)
    start "${game_args[@]}"
    wait_for_menu
    keep menu
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    keep new-game
    name_the_player
    # A cube in the starting quadrant would fire at the ship from the first
    # hour on; a player starts again elsewhere.
    quiet_quadrant name_the_player
    window_picture "$screens/play-bridge.ppm"
    wait_for_status

    # The Right arrow held turns the camera a degree a frame: the tactical
    # grid moves.
    cp "$run/status.ppm" "$run/unturned.ppm"
    keys Right # focus
    xdotool keydown Right
    wait_for 'window_picture "$run/turned.ppm" &&
        "$python" -m corvane_e2e.check_screen turned "$run/unturned.ppm" "$run/turned.ppm" >"$run/check.txt" 2>&1' \
        "the Right arrow to turn the view"
    xdotool keyup Right
    cat "$run/check.txt"

    # Shields up, at half the energy: a cube in the quadrant fires at the
    # ship every game hour.
    keys 4
    click shields.energy_half
    click shields.on

    # A course to a sector clicked in the view: the Computer panel plots
    # it, Nav's impulse engage flies it. A blocked path moves nothing, so
    # other sectors are tried.
    start_position="$(position)"
    torpedoes="$(status_of torpedoes)"
    moved=
    for target in tactical.course_{1..8}; do
        # The view finds the sector under the pointer when it draws a frame,
        # and the click takes the sector found last: the pointer rests there
        # until the window has shown a frame with it and one frame more.
        hover "$target"
        click "$target"
        keys 7
        click computer.plot_course
        keys 3
        click nav.impulse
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
    click torpedoes.fire
    wait_for 'read_status >"$run/status.txt" && [ "$(status_of torpedoes)" != "$torpedoes" ]' \
        "a torpedo to leave"
    [ "$(status_of torpedoes)" = $((torpedoes - 1)) ] ||
        fail "Status shows $(status_of torpedoes) torpedoes after firing one of $torpedoes"
    keys 1
    click phasers.power_half
    click phasers.fire
    sleep 2

    # What Status shows when the game is saved (the clock stops while the
    # menu is open; a game hour may pass before Escape arrives).
    wait_for_status
    cp "$run/status.txt" "$screens/saved-status.txt"
    keys_until "shown $esc_menu_places" "the in-game menu" Escape
    keep esc-menu
    click_until esc_menu.save_game "shown $slot_dialog" "the save dialog"
    keep save
    click slots.2
    # shellcheck disable=SC2046
    keys $(erase 10) $(typed second)
    keep save-typed
    click slots.confirm # Save
    wait_for "shown $esc_menu_places" "the in-game menu after saving"
    [ -s "$run/game02.crv" ] || fail "Save Game wrote no game02.crv"
    cp "$run/game02.crv" "$screens/game02.crv"
    click_until esc_menu.quit "shown $quit_question" "the quit question"
    click box.yes
    finished
    ;;
reload)
    [ -s "$screens/game02.crv" ] || fail "no game saved by the play case in $screens"
    cp "$screens/game02.crv" "$run/" || fail "cannot copy the saved game"
    start "${game_args[@]}"
    wait_for_menu
    click main_menu.load_game
    load_slot 2 load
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
    click main_menu.load_game
    load_slot 4 load
    # The eight panels, two at a time, with the crafted game's values.
    for pair in "1 5" "2 6" "3 7" "4 8"; do
        keys $pair
        keep "panels-${pair// /}"
    done
    keys 3 6 # the panels the bridge shows at first
    keys_until "shown $esc_menu_places" "the in-game menu" Escape
    click esc_menu.load_game
    load_slot 3 load-in-game over-game
    keys 2
    fire_until_won
    keep end-game
    click_until end_game.ok "shown $high_scores_dialog" "the high-score table"
    keep high-scores
    # The won game's row in the table the game saved holds the score the
    # end-of-game dialog showed: the crafted game's, less what the hours
    # spent since cost.
    shown_score="$("$python" -m corvane_e2e.read_digits "$screens/win-end-game.ppm" "$art" end_game.score)"
    row="$(saves hiscores "$run/hiscore.dat" | grep "^'Victor' ")" || fail "hiscore.dat holds no row of Victor's game"
    score="${row#\'Victor\' }"
    [ "$score" = "$((10#$shown_score))" ] && [ "$score" -le "$(crafted_value game03.crv wonscore)" ] ||
        fail "hiscore.dat holds $score for Victor, the dialog showed $shown_score," \
            "the crafted game scores $(crafted_value game03.crv wonscore)"
    echo "Victor's game won with $score" >&2
    click high_scores.ok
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
