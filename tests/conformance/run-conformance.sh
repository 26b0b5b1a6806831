#!/usr/bin/env bash
# run-conformance.sh BUILD PROGRAM DATA DEPTH MODE [ARG...]
#
# Runs the conformance program (or another test program that speaks its
# protocol) under Wine at DEPTH bits (16 or 24), in a fresh folder holding
# the data archive DATA, on an Xvfb of that depth and a Wine server of the
# run's own (winebed_own_bed), so runs go side by side. MODE "plain" runs it
# on the display itself, "desktop" inside a Wine virtual desktop (where full
# screen can change the mode). While the
# program waits, every screenshot it asks for is taken of the root window and
# its check points are compared with what the display shows, by
# check-screenshot.py or the checker named in CORVANE_SHOT_CHECKER; a ready
# file's "move X Y" line first moves the pointer to that point of the
# window. Passes when the program's results hold no failure and end with DONE.
set -uo pipefail

build="$1" program="$2" data="$3" depth="$4" mode="$5"
shift 5
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../scripts/lib/winebed.sh
source "$here/../../scripts/lib/winebed.sh"

checker="${CORVANE_SHOT_CHECKER:-$here/check-screenshot.py}"
run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-conformance.XXXXXX")"
cp "$data" "$run/data.blb"

finish() {
    # The prefix copy goes after its server has ended.
    winebed_end_own_bed
    rm -rf "$run"
}
trap finish EXIT
trap 'exit 130' INT TERM

winebed_env "$build"
# DirectDraw draws on Wine's CPU renderer unless a run asks for Direct3D
# (CORVANE_WINE_D3D_CONFIG=renderer=gl).
export WINE_D3D_CONFIG="${CORVANE_WINE_D3D_CONFIG:-renderer=no3d}"
winebed_prefix || exit 1
winebed_own_bed "$run" "$depth" || exit 1

windows_program="$(winebed_windows_path "$program")"
if [ "$mode" = desktop ]; then
    command=("$WINEBED_WINE" explorer /desktop=conformance,1024x768 "$windows_program" "$@")
else
    command=("$WINEBED_WINE" "$windows_program" "$@")
fi

# The program's own limit leaves a minute before CTest's, so that a program
# that hangs is ended by the run, which then says what Wine printed, instead
# of by CTest, which ends the run too and keeps nothing.
limit="${CORVANE_TEST_TIMEOUT:-600}"
[ "$limit" -gt 120 ] && limit=$((limit - 60))
start_program() {
    cd "$run" || return 1
    winebed_run "$limit" "${command[@]}" >"$run/wine.log" 2>&1
    local code=$?
    # Now and then, under qemu-i386, the dynamic loader of a program that
    # Wine starts gives up before any code of ours has run; one more start
    # is then a fair second chance.
    if [ ! -e "$run/conformance-results.txt" ] && grep -q 'Inconsistency detected by ld.so' "$run/wine.log"; then
        mv "$run/wine.log" "$run/wine-first-start.log"
        winebed_run "$limit" "${command[@]}" >"$run/wine.log" 2>&1
        code=$?
    fi
    echo $code >"$run/exit-code"
}
start_program &
runner=$!
# A failure the program reports holds it in a message box until the box is
# pressed: msgbox.exe reads and presses it, so the run ends with its text
# instead of waiting for the time limit.
winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" "Quenvar Message" \
    -from "$(winebed_windows_path "$(dirname "$program")")" -wait "$limit" >"$run/box.txt" 2>/dev/null &
watcher=$!

# Answers the program's screenshot requests until it ends.
shot=1
while kill -0 "$runner" 2>/dev/null; do
    ready="$run/conformance-ready-$shot.txt"
    if [ -e "$ready" ]; then
        # The program writes its files with Windows line ends.
        move="$(tr -d '\r' <"$ready" | sed -n 's/^move //p')"
        if [ -n "$move" ]; then
            read -r ox oy < <(tr -d '\r' <"$ready" | sed -n 's/^origin //p')
            read -r mx my <<<"$move"
            xdotool mousemove $((ox + mx)) $((oy + my))
        fi
        sleep 1 # let the picture reach the screen
        if import -display "$DISPLAY" -window root -depth 8 "rgb:$run/root.rgb" 2>"$run/import.log"; then
            python3 "$checker" "$run/root.rgb" 1024 768 "$ready" "$shot" >>"$run/screen.txt"
        else
            echo "FAIL screenshot $shot: import failed: $(cat "$run/import.log")" >>"$run/screen.txt"
        fi
        touch "$run/conformance-shot-$shot.txt"
        shot=$((shot + 1))
    fi
    sleep 0.5
done
wait "$runner"
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null

[ ! -e "$run/wine-first-start.log" ] || echo "note: the first start ended in the dynamic loader and was made again"
results="$run/conformance-results.txt"
cat "$results" 2>/dev/null
cat "$run/screen.txt" 2>/dev/null
code="$(cat "$run/exit-code" 2>/dev/null || echo 1)"
passed=$(cat "$results" "$run/screen.txt" 2>/dev/null | grep -c '^PASS')
failed=$(cat "$results" "$run/screen.txt" 2>/dev/null | grep -c '^FAIL')
if ! grep -q '^DONE' "$results" 2>/dev/null; then
    echo "FAIL the program did not finish (exit code $code); Wine said:"
    tail -20 "$run/wine.log"
    failed=$((failed + 1))
fi
if [ -s "$run/box.txt" ]; then
    echo "FAIL the program showed a message: $(cat "$run/box.txt")"
    failed=$((failed + 1))
fi
if [ "$code" != 0 ]; then
    echo "FAIL exit code $code"
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
