#!/usr/bin/env bash
# End-to-end tests of the shared window procedure under Wine. Each case copies
# window_probe.exe and the runtime DLLs into a folder of its own and starts it
# there.
#
#   window.sh CASE WINE_RUN PROBE_EXE TEST_BIN_DIR WORK_ROOT RUNTIME_DLL...
#
# typed: keys and clicks typed into the window with xdotool reach the
#   interpreter with their codes and button flags; Escape ends the program.
# throwing_handler: a key handler that throws inside the window procedure ends
#   in the "Quenvar Message" box and ExceptionReport.txt, not in a crash.
set -uo pipefail

case_name="$1"
wine_run="$2"
probe="$3"
test_bin="$4"
work_root="$5"
shift 5
runtime_dlls=("$@")

export CORVANE_TEST_TIMEOUT=200
wait_limit=120

mkdir -p "$work_root"
work="$(mktemp -d "$work_root/$case_name.XXXXXX")"
cp "$probe" "${runtime_dlls[@]}" "$work/"
work_windows="Z:${work//\//\\}"

fail() {
    echo "FAIL ($case_name): $*" >&2
    if [ -f "$work/events.txt" ]; then
        echo "events received:" >&2
        sed 's/^/  /' "$work/events.txt" >&2
    fi
    echo "the program's folder is kept: $work" >&2
    [ -z "${program:-}" ] || kill "$program" 2>/dev/null
    exit 1
}

start_probe() {
    (cd "$work" && exec "$wine_run" ./window_probe.exe "$@") &
    program=$!
}

wait_for() {
    local waited
    for waited in $(seq "$((wait_limit * 10))"); do
        eval "$1" && return 0
        kill -0 "$program" 2>/dev/null || fail "the program ended while waiting for: $2"
        sleep 0.1
    done
    fail "timed out waiting for: $2"
}

has_event() {
    grep -qx "$1" "$work/events.txt" 2>/dev/null
}

expect_event() {
    wait_for "has_event '$1'" "the event \"$1\""
}

expect_exit() {
    local code=0
    wait "$program" || code=$?
    program=
    [ "$code" -ne 124 ] || fail "the program did not end in time"
    [ "$code" -eq "$1" ] || fail "the program ended with $code, not $1"
}

find_window() {
    window_id="$(xdotool search --name '^Quenvar Test Window$' 2>/dev/null | head -n 1)"
    [ -n "$window_id" ]
}

start_probe -log events.txt -throw_key 59
wait_for '[ -e "$work/started.txt" ]' "the first frame"
wait_for find_window "the test window on the display"
xdotool windowfocus --sync "$window_id" 2>/dev/null || xdotool windowfocus "$window_id"

case "$case_name" in
typed)
    # Under a loaded machine Wine may give the window the keyboard focus
    # only after the first key: focus and press again until it arrives.
    for try in 1 2 3 4 5 6; do
        xdotool windowfocus "$window_id" 2>/dev/null || true
        xdotool key --window "$window_id" a
        for wait_tenths in $(seq 100); do
            has_event "KeyDown 30" && break 2
            kill -0 "$program" 2>/dev/null || fail "the program ended while waiting for: the event \"KeyDown 30\""
            sleep 0.1
        done
    done
    expect_event "KeyDown 30"
    expect_event "Char 97"
    expect_event "KeyUp 30"

    xdotool mousemove --window "$window_id" 50 60
    xdotool keydown shift
    xdotool mousemove --window "$window_id" 55 65
    expect_event "MouseMove 55 65 0 0 0 6"
    xdotool keyup shift

    xdotool keydown ctrl click 1 keyup ctrl
    expect_event "MouseDown 55 65 9"
    expect_event "MouseUp 55 65 9"

    # The middle button's release arrives too, so no press is left behind.
    xdotool click 2
    expect_event "MouseDown 55 65 16"
    expect_event "MouseUp 55 65 16"

    xdotool keydown F10
    expect_event "KeyHeld 68"
    xdotool keyup F10

    xdotool key Escape
    expect_exit 0
    [ ! -e "$work/ExceptionReport.txt" ] || fail "ExceptionReport.txt was written"
    ;;
throwing_handler)
    message="Handler failed on key 59"
    xdotool key F1
    text="$("$wine_run" "$test_bin/msgbox.exe" "Quenvar Message" -from "$work_windows" -wait "$wait_limit")" ||
        fail "no message box captioned \"Quenvar Message\""
    [ "$text" = "$message" ] || fail "the box said \"$text\", not \"$message\""
    # RunApplication reports the failure and returns 0: the probe exits 1.
    expect_exit 1
    [ "$(cat "$work/ExceptionReport.txt" 2>/dev/null; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$work/ExceptionReport.txt" 2>/dev/null)\""
    has_event "KeyDown 59" || fail "the key never reached the handler"
    ;;
*)
    echo "window.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

rm -rf "$work"
echo "$case_name: passed"
