#!/usr/bin/env bash
# bridge-probe.sh BUILD PROBE_EXE ART_FOLDER
#
# Runs the bridge probe under Wine with drawplex (-window -software) in a
# folder of its own with the game's data, types keys and clicks into it with
# xdotool and checks, from root-window screenshots and the probe's state
# lines:
#   - each of the eight panels equals its art at 5-6-5 (text, needle, bars
#     and model masked) and every digit reads back as the state says;
#   - a hover highlight appears over its control and leaves with the pointer;
#   - control clicks change the state as the native tests say;
#   - 'q' ends the program with exit code 0 and no ExceptionReport.txt.
# The frame rates the probe measured are printed at the end.
set -uo pipefail

build="$1" probe="$2" art_folder="$3"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../../../scripts/lib/winebed.sh
source "$here/../../../../scripts/lib/winebed.sh"

game="$(dirname "$probe")"
run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-bridge.XXXXXX")"
cp "$probe" "$game/drawplex.dll" "$game/data.blb" "$game"/lib*.dll "$run/"
winebed_env "$build"
export WINE_D3D_CONFIG=renderer=no3d
winebed_prefix || exit 1
# A display and a Wine server of the run's own: no other test shares them.
winebed_own_bed "$run" || exit 1

limit="${CORVANE_TEST_TIMEOUT:-600}"
[ "$limit" -gt 20 ] && limit=$((limit - 10))
wait_limit=120
failed=0
passed=0
program=

finish() {
    [ -z "$program" ] || kill "$program" 2>/dev/null
    # The prefix copy goes after its server has ended.
    winebed_end_own_bed
    if [ "$failed" -eq 0 ]; then rm -rf "$run"; else rm -rf "$run/wineprefix"; echo "the run's folder is kept: $run"; fi
}
trap finish EXIT
trap 'exit 130' INT TERM

verdict() {
    # Counts the PASS and FAIL lines read from its input; it must run in this
    # shell, never at the end of a pipeline.
    local line
    while IFS= read -r line; do
        echo "$line"
        case "$line" in
        PASS*) passed=$((passed + 1)) ;;
        FAIL*) failed=$((failed + 1)) ;;
        esac
    done
}

fail() {
    echo "FAIL $*"
    failed=$((failed + 1))
}

abort() {
    fail "$@"
    echo "$passed passed, $failed failed"
    exit 1
}

(
    cd "$run" || exit 1
    winebed_run "$limit" "$WINEBED_WINE" bridge_probe.exe -window -software -nosound >"$run/wine.log" 2>&1
    echo $? >"$run/exit-code"
) &
program=$!

wait_for() {
    local tenths
    for tenths in $(seq "$((wait_limit * 10))"); do
        eval "$1" && return 0
        kill -0 "$program" 2>/dev/null || abort "the program ended while waiting for $2; Wine said: $(tail -5 "$run/wine.log")"
        sleep 0.1
    done
    abort "timed out waiting for $2"
}


# Lines of the state file before the last action: an event's line is looked
# for only after them, never among the lines of earlier events.
seen=0
act() {
    seen="$(wc -l <"$run/bridge-state.txt" 2>/dev/null || echo 0)"
    xdotool "$@"
}

new_lines() {
    tail -n "+$((seen + 1))" "$run/bridge-state.txt" 2>/dev/null | tr -d '\r'
}

# Waits for the state line of an event after the last action and keeps it
# in $state.
expect_event() {
    wait_for "new_lines | grep -q '^event=$1 '" "the event \"$1\""
    state="$(new_lines | grep "^event=$1 " | tail -n 1)"
    # The picture of the next frames, not of the one drawn before the event.
    sleep 2
}

value() {
    # value KEY: the state's value of KEY.
    sed -n "s/.* $1=\\([^ ]*\\).*/\\1/p" <<<"$state"
}

expect_value() {
    local got
    got="$(value "$1")"
    if [ "$got" = "$2" ]; then
        echo "PASS $3: $1 $got"
        passed=$((passed + 1))
    else
        fail "$3: $1 is $got, expected $2"
    fi
}

screenshot() {
    import -display "$DISPLAY" -window root -depth 8 "rgb:$run/root.rgb" 2>"$run/import.log" ||
        abort "screenshot failed: $(cat "$run/import.log")"
}

# check ARG...: one run of the checker on the last screenshot; a checker that
# fails without saying why fails the run too.
check() {
    PYTHONPATH="$here/../../../e2e/lib" python3 "$here/check-bridge.py" "$1" "$run/root.rgb" $origin "${@:2}" \
        >"$run/check.txt" 2>&1
    local code=$?
    verdict <"$run/check.txt"
    [ "$code" -eq 0 ] || grep -q '^FAIL' "$run/check.txt" || fail "the checker broke: $(tail -n 3 "$run/check.txt")"
}

check_panel() {
    screenshot
    check panel "$art_folder" "$state" "$1"
}

check_region() {
    # check_region X Y W H IMAGE SX SY
    screenshot
    check region "$1" "$2" "$3" "$4" "$art_folder/bmp/$5" "$6" "$7"
}

wait_for "[ -s '$run/bridge-ready.txt' ]" "the first frames"
origin="$(tr -d '\r' <"$run/bridge-ready.txt" | sed -n 's/^origin \([0-9-]*\) \([0-9-]*\)$/\1 \2/p')"
[ -n "$origin" ] || abort "the probe wrote no origin"
wait_for "window_id=\$(xdotool search --name '^Window$' 2>/dev/null | head -n 1); [ -n \"\$window_id\" ]" "the window"

# The pointer rests below the panels; under a loaded machine Wine may give
# the window the input only after a while: move until the move arrives.
for try in 1 2 3 4 5 6; do
    xdotool windowfocus "$window_id" 2>/dev/null || true
    xdotool mousemove --window "$window_id" 600 400
    for tenths in $(seq 50); do
        grep -q '^event=move 600 400 ' "$run/bridge-state.txt" 2>/dev/null && break 2
        sleep 0.1
    done
    xdotool mousemove --window "$window_id" 590 390
done
expect_event "move 600 400"

# Each panel, as its digit key shows it.
for kind in 1 2 3 4 5 6 7 8; do
    act key --window "$window_id" "$kind"
    expect_event "char $((48 + kind))"
    check_panel "$kind"
done

# The hover highlight of warp up on Nav, and the background again once the
# pointer leaves.
act key --window "$window_id" 3
expect_event "char 51"
act mousemove --window "$window_id" 298 96
expect_event "move 298 96"
check_region 293 91 22 22 navlite.bmp 278 0
act mousemove --window "$window_id" 600 400
expect_event "move 600 400"
check_region 293 91 22 22 navpanel.bmp 293 67

click() {
    act mousemove --window "$window_id" "$1" "$2" click 1
    expect_event "down $1 $2 1"
}

# Clicks, as the native control tests have them.
click 298 96 # warp up
expect_value warp 4 "warp up"
click 82 54 # the Nav dial straight above its centre
expect_value heading 0 "the dial"
click 250 157 # dock, with no starbase beside the ship
expect_value log No_friendly_starbase_nearby "dock"
act key --window "$window_id" 2
expect_event "char 50"
click 200 150 # torpedo fire
expect_value torpedoes 6 "torpedo fire"
act key --window "$window_id" 4
expect_event "char 52"
click 283 86 # shield energy up
expect_value shields 231 "shield energy up"
click 100 150 # shields off
expect_value up 0 "shields off"
act key --window "$window_id" 1
expect_event "char 49"
click 274 84 # the power bar's right end: everything the shields leave
expect_value power 614 "phaser power bar"
click 40 164 # mode 1
expect_value mode 1 "phaser mode 1"
click 250 150 # fire
expect_value log Firing_phasers... "phaser fire"
expect_value beams 1 "phaser fire"
act mousemove --window "$window_id" 600 400
expect_event "move 600 400"
check_panel 1

# The frame rate with the model on Computer, then with Messages full.
for kind in 7 8; do
    act key --window "$window_id" "$kind"
    expect_event "char $((48 + kind))"
    before="$(grep -c "right=$kind " "$run/bridge-rate.txt" 2>/dev/null)"
    wait_for "[ \$(grep -c 'right=$kind ' '$run/bridge-rate.txt' 2>/dev/null) -ge $((before + 2)) ]" "a frame rate"
done

act key --window "$window_id" q
wait "$program"
program=
code="$(cat "$run/exit-code" 2>/dev/null || echo 1)"
[ "$code" = 0 ] && echo "PASS exit code 0" && passed=$((passed + 1)) || fail "exit code $code"
[ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
echo "frame rates (left panel, right panel):"
sed 's/^/  /' "$run/bridge-rate.txt" 2>/dev/null
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
