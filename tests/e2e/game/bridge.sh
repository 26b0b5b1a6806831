#!/usr/bin/env bash
# bridge.sh CASE BUILD DRIVER [ARG...]
#
# The bridge of the running game under Wine (gamebed.sh), driven with
# xdotool and read off root-window screenshots (read-bridge.py over
# bridgescreen.py): panels against the data tool's art, numbers read back
# by template match against "bmp\digits.bmp".
#
# cockpit: after New Game, Ok: Nav and Map shown as their art, the Nav and
#   Map buttons selected, the newest log line at y 188; Escape shows the
#   in-game menu over the cockpit and Return To Game gives the cockpit back.
# controls: the Nav dial turns the ship to 090 and 000; warp up and an
#   impulse engage move it to another sector on Status; a torpedo shot
#   lowers the Torpedoes count by one.
# inspect: a click on the ship's sector in the tactical view shows
#   "Starship" (two lines) with a turning model on Computer, where "No
#   Object" stood.
# Every case ends through Escape, Quit, Yes: exit code 0, no message box,
# no ExceptionReport.txt.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=gamebed.sh
source "$here/gamebed.sh"
gamebed_begin "$1" "$2" "$3"
shift 3

# read_bridge MODE [ARG...]: read-bridge.py on a fresh screenshot; its
# report is in $run/read.txt.
read_bridge() {
    screenshot
    "$python" "$here/read-bridge.py" "$1" "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y" "${@:2}" >"$run/read.txt" 2>&1
}

# number KIND NAME: the panel's number NAME as it reads now ("?" if not).
number() {
    read_bridge numbers "$1" || fail "cannot read panel $1: $(cat "$run/read.txt")"
    sed -n "s/^${2// /_}=//p" "$run/read.txt"
}

# wait_number KIND NAME CONDITION WHAT: polls until the number, as $n,
# meets the condition.
wait_number() {
    wait_for "n=\$(number $1 '$2'); $3" "$4"
}

new_game() {
    start "$@"
    wait_for_menu
    click 300 114 # New Game
    click 370 334 # Ok
    rest_pointer
    wait_for 'check_screen bridge "$origin_x" "$origin_y"' "the bridge's buttons"
}

panel_key() {
    keys "$1"
    rest_pointer
}

# Save Game from the in-game menu into slot 0, as "game00.crv".
save_from_menu() {
    rm -f "$run/game00.crv"
    click 300 219 # Save Game
    click 300 115 # slot 0
    keys Return
    wait_for '[ -s "$run/game00.crv" ]' "the saved game"
    sleep 1
}

quit_from_game() {
    keys Escape
    sleep 2 # the menu's opening animation
    click 300 381 # Quit
    click 420 300 # Yes
    finished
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
    keys Escape
    wait_for "read_bridge menu" "the in-game menu"
    cat "$run/read.txt"
    check_screen bridge "$origin_x" "$origin_y" || fail "the cockpit's buttons went from behind the menu"
    click 320 327 # Return To Game
    rest_pointer
    wait_for "read_bridge panel 3" "Nav as its art again"
    read_bridge menu && fail "the menu stayed"
    check_screen bridge "$origin_x" "$origin_y" || fail "the buttons after Return To Game"
    echo "the cockpit is back"
    quit_from_game
    ;;
controls)
    new_game "$@"
    click 122 106 # the Nav dial, right of its centre
    rest_pointer
    wait_number 3 heading '[ "$n" = 90 ]' "heading 090"
    click 82 66 # straight above the centre
    rest_pointer
    wait_number 3 heading '[ "$n" = 0 ]' "heading 000"
    echo "the Nav dial gave 090 and 000"
    warp="$(number 3 warp)"
    click 304 101 # warp up
    click 304 101
    rest_pointer
    want=$((warp + 2 > 9 ? 9 : warp + 2))
    wait_number 3 warp "[ \"\$n\" = $want ]" "warp $want"
    panel_key 5
    sector="$(number 5 'sector x') $(number 5 'sector y') $(number 5 'quadrant x') $(number 5 'quadrant y')"
    panel_key 3
    click 194 131 # impulse engage, heading 000
    panel_key 5
    wait_for 'now="$(number 5 "sector x") $(number 5 "sector y") $(number 5 "quadrant x") $(number 5 "quadrant y")";
              [ "$now" != "$sector" ]' "the ship in another sector"
    echo "warp $warp -> $want; sector and quadrant $sector -> $now"
    panel_key 2
    torpedoes="$(number 2 torpedoes)"
    [ "$torpedoes" -gt 0 ] 2>/dev/null || fail "Torpedoes shows \"$torpedoes\""
    click 230 154 # torpedo fire
    rest_pointer
    wait_number 2 torpedoes "[ \"\$n\" = $((torpedoes - 1)) ]" "$((torpedoes - 1)) torpedoes"
    echo "torpedoes $torpedoes -> $((torpedoes - 1))"
    quit_from_game
    ;;
inspect)
    new_game "$@"
    panel_key 5
    sx=$(($(number 5 'sector x') - 1)) sy=$(($(number 5 'sector y') - 1))
    panel_key 7
    read_bridge computer
    [ "$(cat "$run/read.txt")" = "lines=1 model=0" ] || fail "Computer before a pick: $(cat "$run/read.txt")"
    read -r px py < <("$python" "$here/bridgescreen.py" sector 0 "$sx" "$sy")
    echo "the ship's sector ($sx, $sy) shows at ($px, $py)"
    xdotool mousemove $((origin_x + px)) $((origin_y + py))
    sleep 1
    click "$px" "$py"
    rest_pointer
    wait_for 'read_bridge computer; grep -q "^lines=2 model=[1-9]" "$run/read.txt"' "\"Starship\" and its model"
    cat "$run/read.txt"
    read_bridge region 493 37 135 135
    first="$(cat "$run/read.txt")"
    wait_for 'read_bridge region 493 37 135 135; [ "$(cat "$run/read.txt")" != "$first" ]' "the model turning"
    echo "the model turns"
    quit_from_game
    ;;
yaw)
    new_game "$@"
    keys Escape
    sleep 2
    save_from_menu
    yaw_before="$(save_value yaw)"
    click 320 327 # Return To Game
    rest_pointer
    window="$(xdotool search --classname 'corvane' 2>/dev/null | head -n 1)"
    xdotool windowfocus "$window" 2>/dev/null
    xdotool keydown Right
    sleep 4
    xdotool keyup Right
    keys Escape
    sleep 2
    save_from_menu
    yaw="$(save_value yaw)"
    [ "$yaw" -gt "$yaw_before" ] 2>/dev/null || fail "the saved yaw went from $yaw_before to \"$yaw\""
    echo "holding Right turned the saved yaw from $yaw_before to $yaw"
    click 300 381 # Quit
    click 420 300 # Yes
    finished
    ;;
*)
    echo "bridge.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_passed
