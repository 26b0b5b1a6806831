#!/usr/bin/env bash
# bridge.sh CASE BUILD DRIVER [ARG...]
#
# The bridge of the running game under Wine (gamebed.sh), driven with
# xdotool and read off root-window screenshots (corvane_e2e.read_bridge):
# panels against the data tool's art, numbers read back by template match
# against "bmp\digits.bmp".
#
# cockpit: after New Game, Ok: Nav and Map shown as their art, the Nav and
#   Map buttons selected, the newest log line at y 188; Escape shows the
#   in-game menu over the cockpit and Return To Game gives the cockpit back.
# words: after New Game, Ok: the newest log line, "You have N hours to
#   destroy M Collective cubes", reads as its nine words, blanks between.
# The other cases load crafted games (craftsave.exe, seed 1, no cube in the
# ship's quadrant) from the main menu's Load Game:
# status: Status reads every value the game loaded, as its art.
# controls: the Nav dial turns the ship to 090 and 000; warp up and an
#   impulse engage move it to another sector on Status; a torpedo shot
#   lowers the Torpedoes count by one.
# inspect: a click on the ship's sector in the tactical view shows
#   "Starship" (two lines) with a turning model on Computer, where "No
#   Object" stood.
# yaw: holding the Right arrow turns the view; a save from the in-game
#   menu holds a larger yaw than the loaded one.
# noise: with the galaxy map and the computer at 0, Map and Computer
#   flicker between pictures of noise.
# Every case ends through Escape, Quit, Yes: exit code 0, no message box,
# no ExceptionReport.txt.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
gamebed_begin "$1" "$2" "$3"
shift 3

# wait_number KIND NAME CONDITION WHAT: polls until the number, as $n,
# meets the condition.
wait_number() {
    wait_for "n=\$(panel_number $1 '$2'); $3" "$4"
}

new_game() {
    start "$@"
    wait_for_menu
    click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
    click new_game.ok
    bridge_shown
}

# crafted_game KEY=VALUE...: slot 0 holds a crafted game of seed 1, whose
# cubes are all in other quadrants than the ship's, so nothing attacks it.
crafted_game() {
    craft_save game00.crv seed=1 "$@"
    local cubes
    cubes="$(saves cubes_here "$run/game00.crv")"
    [ "$cubes" = 0 ] || fail "the crafted game has $cubes cubes in the ship's quadrant"
}

# The main menu's Load Game, slot 0, Load; then the bridge.
load_game() {
    start "$@"
    wait_for_menu
    click_until main_menu.load_game "shown $slot_dialog" "the load dialog"
    click slots.0
    click slots.confirm # Load
    bridge_shown
}

panel_key() {
    keys "$1"
    rest_pointer
}

# Save Game from the in-game menu into slot 0, as "game00.crv".
save_from_menu() {
    rm -f "$run/game00.crv"
    click esc_menu.save_game
    click slots.0
    keys Return
    wait_for '[ -s "$run/game00.crv" ]' "the saved game"
    sleep 1
}

case "$case_name" in
cockpit)
    new_game "$@"
    cat "$run/check.txt"
    for kind in 3 6; do
        wait_for "read_bridge panel $kind" "panel $kind as its art"
        cat "$run/read.txt"
    done
    read_bridge log || fail "$(cat "$run/read.txt")"
    cat "$run/read.txt"
    keys_until "read_bridge menu" "the in-game menu" Escape
    cat "$run/read.txt"
    check_screen bridge "$origin_x" "$origin_y" || fail "the cockpit's buttons went from behind the menu"
    click esc_menu.return
    rest_pointer
    wait_for "read_bridge panel 3" "Nav as its art again"
    read_bridge menu && fail "the menu stayed"
    check_screen bridge "$origin_x" "$origin_y" || fail "the buttons after Return To Game"
    echo "the cockpit is back"
    quit_from_game
    ;;
words)
    new_game "$@"
    wait_for "read_bridge words 9" "the log line's nine words"
    cat "$run/read.txt"
    quit_from_game
    ;;
status)
    crafted_game quadrant=2,5 sector=3,6 hours=438 energy=876 shields=246 shieldsup=1 torpedoes=7 cubes=9 \
        shieldgen=91 sensors=82 map=73 engines=64 phasers=55 tubes=46 computer=37
    load_game "$@"
    panel_key 5
    wait_for 'read_bridge status "$run/game00.crv.values"' "Status with the loaded values"
    cat "$run/read.txt"
    quit_from_game
    ;;
controls)
    crafted_game quadrant=2,5 sector=3,7 systems=100
    load_game "$@"
    click nav.dial_east
    rest_pointer
    wait_number 3 heading '[ "$n" = 90 ]' "heading 090"
    click nav.dial_north
    rest_pointer
    wait_number 3 heading '[ "$n" = 0 ]' "heading 000"
    echo "the Nav dial gave 090 and 000"
    warp="$(panel_number 3 warp)"
    click nav.warp_up
    click nav.warp_up
    rest_pointer
    want=$((warp + 2 > 9 ? 9 : warp + 2))
    wait_number 3 warp "[ \"\$n\" = $want ]" "warp $want"
    panel_key 5
    sector="$(panel_number 5 'sector x') $(panel_number 5 'sector y') $(panel_number 5 'quadrant x')"
    sector="$sector $(panel_number 5 'quadrant y')"
    panel_key 3
    click nav.impulse # heading 000
    panel_key 5
    wait_for 'now="$(panel_number 5 "sector x") $(panel_number 5 "sector y") $(panel_number 5 "quadrant x")"
              now="$now $(panel_number 5 "quadrant y")"
              [ "$now" != "$sector" ]' "the ship in another sector"
    echo "warp $warp -> $want; sector and quadrant $sector -> $now"
    panel_key 2
    torpedoes="$(panel_number 2 torpedoes)"
    [ "$torpedoes" -gt 0 ] 2>/dev/null || fail "Torpedoes shows \"$torpedoes\""
    click torpedoes.fire
    rest_pointer
    wait_number 2 torpedoes "[ \"\$n\" = $((torpedoes - 1)) ]" "$((torpedoes - 1)) torpedoes"
    echo "torpedoes $torpedoes -> $((torpedoes - 1))"
    quit_from_game
    ;;
inspect)
    crafted_game quadrant=2,5 sector=3,6 systems=100
    load_game "$@"
    sx=3 sy=6
    panel_key 7
    read_bridge computer
    [ "$(cat "$run/read.txt")" = "lines=1 model=0" ] || fail "Computer before a pick: $(cat "$run/read.txt")"
    read -r px py < <("$python" -m corvane_e2e.bridge sector 0 "$sx" "$sy")
    echo "the ship's sector ($sx, $sy) shows at ($px, $py)"
    xdotool mousemove $((origin_x + px)) $((origin_y + py))
    sleep 1
    click "$px" "$py"
    rest_pointer
    wait_for 'read_bridge computer; grep -q "^lines=2 model=[1-9]" "$run/read.txt"' "\"Starship\" and its model"
    cat "$run/read.txt"
    read_bridge region computer.model
    first="$(cat "$run/read.txt")"
    wait_for 'read_bridge region computer.model; [ "$(cat "$run/read.txt")" != "$first" ]' "the model turning"
    echo "the model turns"
    quit_from_game
    ;;
yaw)
    crafted_game quadrant=2,5 sector=3,6 yaw=10
    yaw_before="$(crafted_value game00.crv yaw)"
    load_game "$@"
    focus_window
    xdotool keydown Right
    sleep 4
    xdotool keyup Right
    keys_until "shown $esc_menu_places" "the in-game menu" Escape
    save_from_menu
    yaw="$(save_value game00.crv yaw)"
    [ "$yaw" -gt "$yaw_before" ] 2>/dev/null || fail "the saved yaw went from $yaw_before to \"$yaw\""
    echo "holding Right turned the saved yaw from $yaw_before to $yaw"
    click esc_menu.quit
    click box.yes
    finished
    ;;
noise)
    crafted_game quadrant=2,5 sector=3,6 map=0 computer=0
    load_game "$@"
    # Each game hour repairs one of the two by a point, so a picture may
    # now and then show the instrument working; most must be noise, from
    # three pictures chosen at random each frame.
    flickers() {
        local distinct
        distinct="$(tr ' ' '\n' <<<"$noisy" | sort -u | grep -c .)"
        [ "$(wc -w <<<"$noisy")" -ge 5 ] && [ "$distinct" -ge 2 ] || fail "$1 did not flicker with noise: $noisy"
        echo "$1: $(wc -w <<<"$noisy") of 8 screenshots noise, $distinct pictures of it"
    }
    panel_key 7
    noisy=
    for shot in 1 2 3 4 5 6 7 8; do
        read_bridge computer
        grep -q "^lines=1 " "$run/read.txt" || fail "Computer: not one line: $(cat "$run/read.txt")"
        grep -q "model=1[2-9][0-9][0-9][0-9]$" "$run/read.txt" || continue
        read_bridge region computer.model
        noisy="$noisy $(cat "$run/read.txt")"
    done
    flickers "Computer's model window"
    panel_key 6
    noisy=
    for shot in 1 2 3 4 5 6 7 8; do
        read_bridge noise 6
        read -r digest same <"$run/read.txt"
        [ "$same" -ge 5000 ] || noisy="$noisy $digest"
    done
    flickers Map
    quit_from_game
    ;;
*)
    echo "bridge.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_passed
