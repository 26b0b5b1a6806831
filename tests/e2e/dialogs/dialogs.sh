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

case_name="$1" build="$2" probe="$3" data="$4" art="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../../scripts/lib/winebed.sh
source "$here/../../../scripts/lib/winebed.sh"
winebed_env "$build"
export WINE_D3D_CONFIG=renderer=no3d
winebed_prefix || exit 1

run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-dialogs.XXXXXX")"
cp "$data" "$run/data.blb"
# A display and a Wine server of the run's own: cases run side by side.
winebed_own_bed "$run" || { echo "FAIL ($case_name): no display of its own" >&2; exit 1; }
limit="${CORVANE_TEST_TIMEOUT:-180}"
[ "$limit" -gt 20 ] && limit=$((limit - 10))
wait_limit=60

fail() {
    echo "FAIL ($case_name): $*" >&2
    [ ! -f "$run/result.txt" ] || { echo "results:" >&2; sed 's/^/  /' "$run/result.txt" >&2; }
    [ ! -f "$run/wine.log" ] || tail -20 "$run/wine.log" >&2
    echo "the run's folder is kept: $run" >&2
    exit 1
}

# A probe left running holds the program's one-instance mutex, and the next
# probe would only show the "already running" box: whatever way this script
# ends, its probe ends with it.
stop_probe() {
    if [ -n "${runner:-}" ] && [ ! -e "$run/exit-code" ]; then
        kill "$runner" 2>/dev/null
        wait "$runner" 2>/dev/null
    fi
    # The prefix copy goes after its server has ended.
    winebed_end_own_bed
    if [ "${checked:-}" = 1 ]; then rm -rf "$run"; else rm -rf "$run/wineprefix"; fi
}
trap stop_probe EXIT
trap 'exit 130' INT TERM

# start DIALOG ARG...: the probe in the run's folder, in the background, with
# none of the test's own streams: CTest waits until every process holding
# them has ended.
start() {
    rm -f "$run/started.txt" "$run/result.txt" "$run/snapshot.txt" "$run/exit-code"
    (cd "$run" && winebed_run "$limit" "$WINEBED_WINE" "$(winebed_windows_path "$probe")" \
        -dialog "$1" -window -software -nosound "${@:2}" >"$run/wine.log" 2>&1
     echo $? >"$run/exit-code") </dev/null >/dev/null 2>&1 &
    runner=$!
    wait_for '[ -s "$run/started.txt" ]' "the first frame"
    read -r origin_x origin_y <"$run/started.txt"
    [[ "$origin_x $origin_y" =~ ^-?[0-9]+\ -?[0-9]+$ ]] ||
        fail "started.txt holds no client origin: $(od -c "$run/started.txt" | head -2)"
}

wait_for() {
    local tenth
    for tenth in $(seq "$((wait_limit * 10))"); do
        eval "$1" && return 0
        [ ! -e "$run/exit-code" ] || fail "the probe ended while waiting for: $2"
        sleep 0.1
    done
    fail "timed out waiting for: $2"
}

# click X Y [X2 Y2]: a press at (X, Y) of the window, released there or at (X2, Y2).
click() {
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) mousedown 1
    sleep 0.2
    xdotool mousemove $((origin_x + ${3:-$1})) $((origin_y + ${4:-$2})) mouseup 1
    sleep 0.5
}

# keys KEY...: typed into the probe's window. Wine gives each program hidden
# windows of the same class too: only a visible one can take the focus.
keys() {
    local window
    window="$(xdotool search --onlyvisible --classname 'corvane|dialog_probe' 2>/dev/null | head -n 1)"
    [ -z "$window" ] || xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key --delay 80 "$@"
    sleep 0.5
}

finished() {
    wait_for '[ -e "$run/exit-code" ]' "the probe to end"
    [ "$(cat "$run/exit-code")" = 0 ] || fail "the probe ended with $(cat "$run/exit-code")"
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
}

expect() {
    grep -qxF "$1" "$run/result.txt" 2>/dev/null || fail "no line \"$1\" in the results"
}

# digits TEXT X Y...: the captured frame shows the numbers TEXT at those places.
digits() {
    wait_for '[ -e "$run/snapshot.txt" ]' "the snapshot"
    local text="$1" seen
    shift
    seen="$(python3 "$here/read-digits.py" "$run/frame.ppm" "$art/bmp/digits.bmp" "$@")" ||
        fail "the digits could not be read"
    [ "$seen" = "$text" ] || fail "the digits read \"$seen\", not \"$text\""
}

# The cases run as one command, so that one stopped by a shell error never
# reaches "passed".
{
case "$case_name" in
main_menu)
    start main -snapshot 2
    wait_for '[ -e "$run/snapshot.txt" ]' "the snapshot"
    python3 "$here/compare-art.py" "$run/frame.ppm" "$art/bmp" maindlg.bmp 0 0 \
        mainbut.bmp 185 90 276 48 mainbut.bmp 185 152 276 48 mainbut.bmp 185 214 276 48 mainbut.bmp 185 276 276 48 ||
        fail "the main menu is not its art"
    click 300 300 300 114     # Quit dragged to New Game
    sleep 1
    [ ! -e "$run/exit-code" ] && [ ! -s "$run/result.txt" ] || fail "the drag did something"
    click 300 300             # Quit
    click 420 300             # Yes
    finished
    expect "result 5"
    ;;
new_game)
    start newgame
    keys $(printf 'BackSpace %.0s' $(seq 11)) Z e d
    click 256 292             # box 102
    click 370 334             # Ok
    finished
    expect "result 1"
    expect "name Zed"
    expect "difficulty 102"
    ;;
save_and_load)
    start save
    click 300 115             # slot 0
    keys $(printf 'BackSpace %.0s' $(seq 10)) M i n e Return
    finished
    expect "result 1"
    expect "saved game00.crv Mine"
    python3 - "$run/game00.crv" <<'PY' || fail "game00.crv does not hold the label"
import struct, sys
data, at, records = open(sys.argv[1], "rb").read(), 0, {}
while at + 8 <= len(data):
    length = struct.unpack_from("<I", data, at)[0]
    records[data[at + 4:at + 8][::-1].decode()] = data[at + 8:at + 8 + length]
    at += 8 + length
sys.exit(0 if records.get("FNAM") == b"Mine" and records.get("NAME") == b"Probe Pilot" else 1)
PY
    start load
    click 390 399             # Load, still disabled
    sleep 1
    [ ! -e "$run/exit-code" ] || fail "Load closed the dialog without a slot"
    click 300 115             # slot 0
    click 390 399             # Load
    finished
    expect "result 1"
    expect "loaded game00.crv"
    ;;
in_game_menu)
    start escmenu
    click 300 111             # New Game
    click 328 300             # No, the game is not saved first
    click 273 334             # Cancel in the new-game dialog
    keys Escape
    finished
    expect "result 6"
    expect "difficulty 101"
    ! grep -q '^saved' "$run/result.txt" || fail "the game was saved"
    ;;
end_game)
    start endgame -snapshot 2
    digits "012 231 003 000 045 999" 424 186 424 211 424 236 424 261 424 286 424 311
    click 320 348             # Ok: the high scores
    [ ! -e "$run/exit-code" ] || fail "Ok closed the dialog before the high scores"
    click 422 402             # their Ok
    finished
    ;;
high_scores)
    start hiscore -snapshot 2
    digits "999 300 000" 428 145 428 169 428 361
    click 312 402             # Credits
    click 422 402             # Ok, under the box: nothing
    [ ! -e "$run/exit-code" ] || fail "the high scores closed behind the credits box"
    click 428 300             # the box's Ok
    click 422 402             # Ok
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
echo "$case_name: passed"
