#!/usr/bin/env bash
# corvane-escape.sh BUILD DRIVER [ARG...]
#
# Starts the game folder's corvane.exe with -driver DRIVER and the arguments
# (for instance -window) under Wine, in a fresh copy of the folder, posts
# Escape to its window once it is there, and passes when the program ends by
# itself with exit code 0, showing no message box and leaving no
# ExceptionReport.txt.
set -uo pipefail

build="$1" driver="$2"
shift 2
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../../scripts/lib/winebed.sh
source "$here/../../../scripts/lib/winebed.sh"

run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-escape.XXXXXX")"
trap 'rm -rf "$run"' EXIT
cp "$build/game/corvane.exe" "$build/game/$driver" "$build/game/data.blb" "$build"/game/*-*.dll "$run/" || exit 1

winebed_env "$build"
winebed_prefix || exit 1
limit="${CORVANE_TEST_TIMEOUT:-300}"
[ "$limit" -gt 30 ] && limit=$((limit - 20))
from="$(winebed_windows_path "$run")"

(cd "$run" && winebed_run "$limit" "$WINEBED_WINE" corvane.exe -driver "$driver" -nosound "$@" >"$run/wine.log" 2>&1
 echo $? >"$run/exit-code") &
runner=$!
winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" "Quenvar Message" -from "$from" -wait "$limit" \
    >"$run/box.txt" 2>/dev/null &
watcher=$!
# The game's window has no caption.
winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" "" -from "$from" -wait "$limit" -escape yes \
    >"$run/escape.txt" 2>&1
escaped=$?
wait "$runner"
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null

failed=0
code="$(cat "$run/exit-code" 2>/dev/null || echo none)"
if [ "$escaped" != 0 ]; then
    echo "FAIL Escape did not close the window: $(cat "$run/escape.txt")"
    failed=1
fi
if [ "$code" != 0 ]; then
    echo "FAIL exit code $code; Wine said:"
    tail -20 "$run/wine.log"
    failed=1
fi
if [ -s "$run/box.txt" ]; then
    echo "FAIL the program showed a message: $(cat "$run/box.txt")"
    failed=1
fi
if [ -e "$run/ExceptionReport.txt" ]; then
    echo "FAIL ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
    failed=1
fi
[ "$failed" = 0 ] && echo "PASS corvane.exe -driver $driver $* started and quit on Escape"
exit "$failed"
