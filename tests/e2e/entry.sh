#!/usr/bin/env bash
# End-to-end tests of the program entry under Wine. Each case copies
# corvane.exe, the shared runtime DLLs and the drivers it needs into a folder
# of its own (gamebed.sh's shared bed), starts the program there, reads its
# message box with msgbox.exe, and checks the exit code and the files the
# program left.
#
#   entry.sh CASE WINE_RUN CORVANE_EXE TEST_BIN_DIR DRIVER_DIR WORK_ROOT RUNTIME_DLL...
#
# CASE: nosuch_driver, invalid_driver, driver_exception, fxplex_no_board
# (glide2x's hook takes the board away), no_archive (drawplex without
# data.blb), missing_file (drawplex with -use_files and no data files). The
# game's own starts (a second instance among them) are tests/e2e/game's.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=lib/gamebed.sh
source "$here/lib/gamebed.sh"

corvane="$3"
drivers="$5"
# Each program gets most of the test's time; the box may be slow to come.
export CORVANE_TEST_TIMEOUT=120
box_wait=90
wait_limit=120
shared_bed_begin "$1" "$6" "$2" "$4"
cp "$corvane" "${@:7}" "$run/" || fail "cannot copy the program"

use_driver() {
    cp "$drivers/$1" "$run/"
}

# fxplex with our glide2x library and the game's archive, from the game folder.
use_fxplex() {
    local game
    game="$(dirname "$corvane")"
    cp "$game/fxplex.dll" "$game/glide2x.dll" "$game/data.blb" "$run/"
}

# Reads the message box captioned $1 of a program of this case, presses OK,
# and checks that it said $2.
expect_box() {
    local text code=0
    text="$(read_box "$1" "$box_wait")" || code=$?
    [ "$code" -eq 0 ] || fail "no message box captioned \"$1\" (msgbox.exe ended with $code)"
    [ "$text" = "$2" ] || fail "the box \"$1\" said \"$text\", not \"$2\""
}

expect_no_report() {
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt was written: $(cat "$run/ExceptionReport.txt")"
}

case "$case_name" in
nosuch_driver)
    launch ./corvane.exe -driver nosuch.dll
    expect_box "Error" "Couldn't find driver nosuch.dll"
    expect_exit nonzero
    expect_no_report
    ;;
invalid_driver)
    use_driver noexport.dll
    launch ./corvane.exe -driver noexport.dll
    expect_box "Error" "Driver noexport.dll is not valid"
    expect_exit nonzero
    expect_no_report
    ;;
driver_exception)
    message="Test driver refused to start: 100% of 1 tries failed"
    use_driver throwdriver.dll
    launch ./corvane.exe -driver throwdriver.dll
    expect_box "Quenvar Message" "$message"
    expect_exit nonzero
    [ -f "$run/ExceptionReport.txt" ] || fail "no ExceptionReport.txt"
    [ "$(cat "$run/ExceptionReport.txt"; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$run/ExceptionReport.txt")\""
    ;;
fxplex_no_board)
    message="Glide Error - could not find Voodoo card"
    use_fxplex
    GLIDE2X_NO_BOARD=1 launch ./corvane.exe -driver fxplex.dll -nosound
    expect_box "Quenvar Message" "$message"
    expect_exit nonzero
    [ "$(cat "$run/ExceptionReport.txt" 2>/dev/null; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$run/ExceptionReport.txt" 2>/dev/null)\""
    ;;
no_archive | missing_file)
    # The game's data missing at start-up ends in the entry's report, as a
    # driver's failure does.
    cp "$(dirname "$corvane")/drawplex.dll" "$run/" || fail "cannot copy drawplex.dll"
    if [ "$case_name" = no_archive ]; then
        message="failed to open blob file"
        launch ./corvane.exe -driver drawplex.dll -window -software -nosound
    else
        message='Failed to open bmp\panelbut.bmp'
        launch ./corvane.exe -driver drawplex.dll -window -software -nosound -use_files
    fi
    expect_box "Quenvar Message" "$message"
    expect_exit nonzero
    [ "$(cat "$run/ExceptionReport.txt" 2>/dev/null; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$run/ExceptionReport.txt" 2>/dev/null)\""
    ;;
*)
    echo "entry.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_done=yes
echo "$case_name: passed"
