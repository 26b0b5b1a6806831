#!/usr/bin/env bash
# End-to-end tests of the program entry under Wine. Each case copies
# corvane.exe, the shared runtime DLLs and the drivers it needs into a folder
# of its own, starts the program there, reads its message box with
# msgbox.exe, and checks the exit code and the files the program left.
#
#   entry.sh CASE WINE_RUN CORVANE_EXE TEST_BIN_DIR DRIVER_DIR WORK_ROOT RUNTIME_DLL...
#
# CASE: nosuch_driver, invalid_driver, driver_exception, fxplex_no_board
# (glide2x's hook takes the board away). The game's own starts (a second
# instance among them) are tests/e2e/game's.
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
fxplex_no_board)
    message="Glide Error - could not find Voodoo card"
    use_fxplex
    GLIDE2X_NO_BOARD=1 start_corvane program -driver fxplex.dll -nosound
    expect_box "Quenvar Message" "$message"
    expect_exit "$program" nonzero
    [ "$(cat "$work/ExceptionReport.txt" 2>/dev/null; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$work/ExceptionReport.txt" 2>/dev/null)\""
    ;;
*)
    echo "entry.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

rm -rf "$work"
echo "$case_name: passed"
