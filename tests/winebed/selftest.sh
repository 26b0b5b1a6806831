#!/usr/bin/env bash
# The Wine bed's own test: exit codes pass through wine-run, msgbox.exe reads
# and presses a message box of a program started from a given folder,
# pingwindow.exe tells a window that stopped answering from one that answers,
# and a run that hangs is ended after its time together with the child
# process it started, and wine-run reports 124.
#
#   selftest.sh WINE_RUN TEST_BIN_DIR
set -uo pipefail

wine_run="$1"
bin="$2"
mark="bedcheck$$x$RANDOM"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

check_exit_code() {
    local code=0
    "$wine_run" "$bin/bedprobe.exe" exit 7 || code=$?
    [ "$code" -eq 7 ] || fail "exit code 7 came back as $code"
}

check_message_box() {
    local windir="Z:${bin//\//\\}"
    "$wine_run" "$bin/bedprobe.exe" box "Box $mark" "The bed reads this." &
    local probe=$!
    local text code=0
    text="$("$wine_run" "$bin/msgbox.exe" "Box $mark" -from "$windir" -wait 60)" || code=$?
    [ "$code" -eq 0 ] || fail "msgbox.exe ended with $code"
    [ "$text" = "The bed reads this." ] || fail "msgbox.exe read \"$text\""
    code=0
    wait "$probe" || code=$?
    [ "$code" -eq 3 ] || fail "the box was not closed by the press (probe ended with $code)"
}

check_unanswered_window() {
    local windir="Z:${bin//\//\\}"
    # Answers for its first 6 s, then takes no message for 30 s.
    "$wine_run" "$bin/bedprobe.exe" window "Deaf $mark" 6 30 &
    local probe=$!
    local text code=0 started=$SECONDS
    text="$("$wine_run" "$bin/pingwindow.exe" -from "$windir" -hang 5 -wait 60)" || code=$?
    [ "$code" -eq 3 ] || fail "pingwindow.exe ended with $code for a window that stopped answering"
    [ "$text" = "no answer from the window \"Deaf $mark\" for 5 s" ] || fail "pingwindow.exe said \"$text\""
    [ $((SECONDS - started)) -ge 10 ] || fail "pingwindow.exe gave up after $((SECONDS - started)) s"
    wait "$probe"
    "$wine_run" "$bin/bedprobe.exe" window "Awake $mark" 20 0 &
    probe=$!
    code=0
    "$wine_run" "$bin/pingwindow.exe" -from "$windir" -hang 5 -wait 12 >/dev/null || code=$?
    [ "$code" -eq 0 ] || fail "pingwindow.exe ended with $code for a window that answered"
    wait "$probe"
}

check_timeout() {
    local code=0 started=$SECONDS
    CORVANE_TEST_TIMEOUT=15 "$wine_run" "$bin/bedprobe.exe" hang "$mark" || code=$?
    [ "$code" -eq 124 ] || fail "a hanging run ended with $code, not 124"
    [ $((SECONDS - started)) -lt 40 ] || fail "a hanging run took $((SECONDS - started)) s to end"
    if pgrep -f "bedprobe.exe (hang|sleep) $mark" >/dev/null; then
        fail "processes of the hanging run are still there: $(pgrep -f "bedprobe.exe (hang|sleep) $mark" | tr '\n' ' ')"
    fi
}

check_exit_code
check_message_box
check_unanswered_window
check_timeout
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "wine bed: exit codes, message boxes, unanswered windows and timeouts work"
