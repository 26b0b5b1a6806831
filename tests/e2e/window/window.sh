#!/usr/bin/env bash
# End-to-end tests of the shared window procedure under Wine. Each case copies
# window_probe.exe and the runtime DLLs into a folder of its own and starts it
# there, on a display and a Wine server of the run's own (gamebed.sh's
# bed_begin): keys typed into a display go to whichever window has its focus,
# and another program's popup on a shared display takes it.
#
#   window.sh CASE BUILD_DIR PROBE_EXE RUNTIME_DLL...
#
# typed: keys and clicks typed into the window with xdotool reach the
#   interpreter with their codes and button flags; Escape ends the program.
# throwing_handler: a key handler that throws inside the window procedure ends
#   in the "Quenvar Message" box and ExceptionReport.txt, not in a crash.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"

bed_begin "$1" "$2"
wait_limit=120
cp "$3" "${@:4}" "$run/" || fail "cannot copy the probe"

has_event() {
    grep -qx "$1" "$run/events.txt" 2>/dev/null
}

expect_event() {
    wait_for "has_event '$1'" "the event \"$1\""
}

find_window() {
    window_id="$(xdotool search --name '^Quenvar Test Window$' 2>/dev/null | head -n 1)"
    [ -n "$window_id" ]
}

# A key typed into the window; it counts once the probe logged its press.
# Under a loaded machine Wine may give the window the keyboard focus only
# after the key went down (the press is then lost, the key seen as held):
# deliver focuses and types again until the press arrives, each try given
# ten seconds.
# key_pressed CODE COMMAND...: the key typed by COMMAND, until its press
# with CODE arrives.
key_pressed() {
    local code="$1"
    shift
    input_try_wait=10 deliver "the key of code $code" "has_event 'KeyDown $code'" "$@"
}

launch ./window_probe.exe -log events.txt -throw_key 59
wait_for '[ -e "$run/started.txt" ]' "the first frame"
wait_for find_window "the test window on the display"

case "$case_name" in
typed)
    key_pressed 30 xdotool key --window "$window_id" a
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
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt was written"
    ;;
throwing_handler)
    message="Handler failed on key 59"
    key_pressed 59 xdotool key F1
    text="$(read_box "Quenvar Message" "$wait_limit")" || fail "no message box captioned \"Quenvar Message\""
    [ "$text" = "$message" ] || fail "the box said \"$text\", not \"$message\""
    # RunApplication reports the failure and returns 0: the probe exits 1.
    expect_exit 1
    [ "$(cat "$run/ExceptionReport.txt" 2>/dev/null; echo .)" = "$message." ] ||
        fail "ExceptionReport.txt holds \"$(cat "$run/ExceptionReport.txt" 2>/dev/null)\""
    ;;
*)
    echo "window.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac

gamebed_done=yes
echo "$case_name: passed"
