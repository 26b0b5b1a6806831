#!/usr/bin/env bash
# End-to-end tests of the program entry under Wine. Each case copies
# corvane.exe, the shared runtime DLLs and the drivers it needs into a folder
# of its own, starts the program there, reads its message box with
# msgbox.exe, and checks the exit code and the files the program left.
#
#   entry.sh CASE WINE_RUN CORVANE_EXE TEST_BIN_DIR DRIVER_DIR WORK_ROOT RUNTIME_DLL...
#
# CASE: nosuch_driver, invalid_driver, driver_exception, second_instance,
# fxplex_no_board (glide2x's hook takes the board away), fxplex_escape (the
# Glide driver starts full screen and Escape ends the program).
set -uo pipefail

case_name="$1"
wine_run="$2"
corvane="$3"
test_bin="$4"
drivers="$5"
work_root="$6"
shift 6
runtime_dlls=("$@")

# Each program gets most of the test's time; the box may be slow to come.
export CORVANE_TEST_TIMEOUT=120
box_wait=90

mkdir -p "$work_root"
work="$(mktemp -d "$work_root/$case_name.XXXXXX")"
cp "$corvane" "${runtime_dlls[@]}" "$work/"
work_windows="Z:${work//\//\\}"

fail() {
    echo "FAIL ($case_name): $*" >&2
    echo "the program's folder is kept: $work" >&2
    exit 1
}

use_driver() {
    cp "$drivers/$1" "$work/"
}

# fxplex with our glide2x library and the game's archive, from the game folder.
use_fxplex() {
    local game
    game="$(dirname "$corvane")"
    cp "$game/fxplex.dll" "$game/glide2x.dll" "$game/data.blb" "$work/"
}

# Starts corvane.exe in the case's folder; its wine-run's id goes to $1.
start_corvane() {
    local -n pid_out="$1"
    shift
    (cd "$work" && exec "$wine_run" ./corvane.exe "$@") &
    pid_out=$!
}

# Waits for the program and checks its exit code: $2 is "zero" or "nonzero".
expect_exit() {
    local code=0
    wait "$1" || code=$?
    [ "$code" -ne 124 ] || fail "the program did not end in time"
    case "$2" in
    zero) [ "$code" -eq 0 ] || fail "a clean run ended with $code" ;;
    nonzero) [ "$code" -ne 0 ] || fail "a failed run ended with 0" ;;
    esac
}

# Reads the message box captioned $1 of a program of this case, presses OK,
# and checks that it said $2.
expect_box() {
    local text code=0
    text="$("$wine_run" "$test_bin/msgbox.exe" "$1" -from "$work_windows" -wait "$box_wait")" || code=$?
    [ "$code" -eq 0 ] || fail "no message box captioned \"$1\" (msgbox.exe ended with $code)"
    [ "$text" = "$2" ] || fail "the box \"$1\" said \"$text\", not \"$2\""
}

expect_no_report() {
    [ ! -e "$work/ExceptionReport.txt" ] || fail "ExceptionReport.txt was written: $(cat "$work/ExceptionReport.txt")"
}

wait_for_file() {
    local waited
    for waited in $(seq "$((box_wait * 10))"); do
        [ ! -e "$work/$1" ] || return 0
        sleep 0.1
    done
    fail "$1 did not appear"
}

case "$case_name" in
nosuch_driver)
    start_corvane program -driver nosuch.dll
    expect_box "Error" "Couldn't find driver nosuch.dll"
    expect_exit "$program" nonzero
    expect_no_report
    ;;
invalid_driver)
    use_driver noexport.dll
    start_corvane program -driver noexport.dll
    expect_box "Error" "Driver noexport.dll is not valid"
    expect_exit "$program" nonzero
    expect_no_report
    ;;
driver_exception)
    message="Test driver refused to start: 100% of 1 tries failed"
    use_driver throwdriver.dll
    start_corvane program -driver throwdriver.dll
    expect_box "Quenvar Message" "$message"
    expect_exit "$program" nonzero
    [ -f "$work/ExceptionReport.txt" ] || fail "no ExceptionReport.txt"
    [ "$(cat "$work/ExceptionReport.txt"; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$work/ExceptionReport.txt")\""
    ;;
second_instance)
    use_driver rundriver.dll
    # The first instance runs until stop.txt appears (at most 100 s).
    start_corvane first -driver rundriver.dll -test_run_ms 100000
    wait_for_file started.txt
    start_corvane second -driver rundriver.dll
    expect_box "Error" "App is currently running."
    expect_exit "$second" nonzero
    kill -0 "$first" 2>/dev/null || fail "the first instance ended when the second started"
    touch "$work/stop.txt"
    expect_exit "$first" zero
    expect_no_report
    ;;
fxplex_no_board)
    message="Glide Error - could not find Voodoo card"
    use_fxplex
    GLIDE2X_NO_BOARD=1 start_corvane program -driver fxplex.dll -nosound
    expect_box "Quenvar Message" "$message"
    expect_exit "$program" nonzero
    [ "$(cat "$work/ExceptionReport.txt" 2>/dev/null; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$work/ExceptionReport.txt" 2>/dev/null)\""
    ;;
fxplex_escape)
    use_fxplex
    start_corvane program -driver fxplex.dll -nosound
    # The popup covers the screen; Escape goes to it once it has the focus.
    window_id=
    for _ in $(seq "$((box_wait * 10))"); do
        window_id="$(xdotool search --classname 'corvane.exe' 2>/dev/null | head -n 1)"
        [ -z "$window_id" ] || break
        kill -0 "$program" 2>/dev/null || fail "the program ended before its window showed"
        sleep 0.1
    done
    [ -n "$window_id" ] || fail "no window of corvane.exe on the display"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        xdotool windowfocus "$window_id" 2>/dev/null || true
        xdotool key --window "$window_id" Escape 2>/dev/null || true
        sleep 2
        kill -0 "$program" 2>/dev/null || break
    done
    expect_exit "$program" zero
    expect_no_report
    ;;
*)
    echo "entry.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

rm -rf "$work"
echo "$case_name: passed"
