#!/usr/bin/env bash
# run-conformance.sh BUILD PROGRAM DATA DEPTH MODE [ARG...]
#
# Runs the conformance program (or another test program that speaks its
# protocol) under Wine at DEPTH bits (16 or 24), in a fresh folder holding
# the data archive DATA, on an Xvfb of that depth and a Wine server of the
# run's own (winebed_own_bed), so runs go side by side. MODE "plain" runs it
# on the display itself, "desktop" inside a Wine virtual desktop (where full
# screen can change the mode). While the program waits, every screenshot it
# asks for is taken of the root window and its check points are compared
# with what the display shows, by check-screenshot.py or the checker named in
# CORVANE_SHOT_CHECKER; a ready file's "move X Y" line first moves the
# pointer to that point of the window and waits for a frame drawn with it
# there. Passes when the program's results hold no failure and end with DONE.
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

# Wine's error messages (not its warnings) and each library as it loads
# reach wine.log, which a run that fails shows: a start-up that hangs then
# says how far it came.
export CORVANE_WINEDEBUG="${CORVANE_WINEDEBUG:--all,err+all,+loaddll}"
winebed_env "$build"
# DirectDraw draws on Wine's CPU renderer unless a run asks for Direct3D
# (CORVANE_WINE_D3D_CONFIG=renderer=gl).
export WINE_D3D_CONFIG="${CORVANE_WINE_D3D_CONFIG:-renderer=no3d}"
winebed_prefix || exit 1
winebed_own_bed "$run" "$depth" || exit 1

windows_program="$(winebed_windows_path "$program")"
if [ "$mode" = desktop ]; then
    command=("$WINEBED_DESKTOP_WINE" explorer /desktop=conformance,1024x768 "$windows_program" "$@")
else
    command=("$WINEBED_WINE" "$windows_program" "$@")
fi

# The program's own limit leaves a minute before CTest's, so that a program
# that hangs is ended by the run, which then says what Wine printed, instead
# of by CTest, which ends the run too and keeps nothing. Twenty seconds
# before that, a run still going is looked at (report_hang).
limit="${CORVANE_TEST_TIMEOUT:-600}"
[ "$limit" -gt 120 ] && limit=$((limit - 60))
look_at=$((limit - 20))
started=$SECONDS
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

bed_processes() {
    # The bed's processes (the program, explorer, Wine's services and
    # server), told by the prefix in their environment or the run's folder
    # as their working folder: id, state, what they wait in, threads,
    # command line. One grep and one find read every process: a command per
    # process takes minutes on a busy machine.
    local entry
    { grep -lzx "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ; find /proc -mindepth 2 -maxdepth 2 -name cwd -lname "$run"; } 2>/dev/null |
        sed 's,/[a-z]*$,,' | sort -u -t/ -k3n | while read -r entry; do
        echo "  ${entry#/proc/} $(sed -n 's/^State:\s*//p' "$entry/status" 2>/dev/null)," \
            "waiting in $(cat "$entry/wchan" 2>/dev/null), $(sed -n 's/^Threads:\s*//p' "$entry/status" 2>/dev/null) threads:" \
            "$(tr '\0\n' '  ' <"$entry/cmdline" 2>/dev/null | tr -s ' ' | cut -c1-160)"
    done
}

report_hang() {
    # What a run that has not ended shows, kept before the bed's limit ends
    # it: the screen, the step the program was at, its processes and what
    # Wine printed, in build/windows/artifacts/<run folder>.
    local keep
    keep="$build/artifacts/$(basename "$run")"
    mkdir -p "$keep"
    import -display "$DISPLAY" -window root "png:$keep/screen.png" 2>/dev/null ||
        echo "(the screenshot failed)" >"$keep/screen-failed.txt"
    {
        echo "HANG: still running after $((SECONDS - started)) s ($*)"
        if [ -s "$run/conformance-results.txt" ]; then
            echo "  the program's last result: $(tail -n 1 "$run/conformance-results.txt" | tr -d '\r')"
            grep -q '^DONE' "$run/conformance-results.txt" && echo "  it has finished (DONE): the hang is at its exit"
        else
            echo "  the program has written no result: the hang is before or in its start-up"
        fi
        echo "  screenshots asked $(ls "$run"/conformance-ready-*.txt 2>/dev/null | wc -l), answered $(ls "$run"/conformance-shot-*.txt 2>/dev/null | wc -l)"
        echo "  processes of the bed:"
        bed_processes
        echo "  windows on the display:"
        xwininfo -display "$DISPLAY" -root -tree 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "' | cut -c1-120 | head -30
        echo "  kept: $keep (screen.png, wine.log, results)"
    } >"$run/hang.txt"
    cp "$run/hang.txt" "$run/wine.log" "$keep/" 2>/dev/null
    cp "$run/conformance-results.txt" "$keep/" 2>/dev/null
}

start_program &
runner=$!
# A failure the program reports holds it in a message box until the box is
# pressed: msgbox.exe reads and presses it, so the run ends with its text
# instead of waiting for the time limit.
winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" "Quenvar Message" \
    -from "$(winebed_windows_path "$(dirname "$program")")" -wait "$limit" >"$run/box.txt" 2>/dev/null &
watcher=$!

# The look before the limit runs on its own, not in the loop below: on a
# machine at a load of 90 one screenshot and its checker took minutes, and
# the loop reached the limit without looking. Its sleep is ended with it.
(
    trap 'kill $sleeper 2>/dev/null; exit 0' TERM
    sleep "$look_at" &
    sleeper=$!
    wait $sleeper
    report_hang "$mode mode, depth $depth"
) </dev/null >/dev/null 2>&1 &
looker=$!

# A program that asks for the pointer somewhere says when it has presented a
# frame drawn with the pointer there (conformance-drawn-N.txt): on a busy
# machine one frame takes most of a second, and the screenshot must not catch
# the frame before. Its own pick check fails if the pointer never got there;
# after a minute the screenshot is taken anyway, and fails with this said.
await_pointer_drawn() {
    local waited=0
    while [ ! -e "$run/conformance-drawn-$shot.txt" ] && kill -0 "$runner" 2>/dev/null; do
        if [ "$waited" -ge 120 ]; then
            echo "FAIL screenshot $shot: no frame drawn with the pointer moved within 60 s" >>"$run/screen.txt"
            return
        fi
        sleep 0.5
        waited=$((waited + 1))
    done
}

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
            await_pointer_drawn
        fi
        sleep 1 # let the picture reach the screen
        if import -display "$DISPLAY" -window root -depth 8 "rgb:$run/root.rgb" 2>"$run/import.log"; then
            # A checker that ends without a verdict on every point (a
            # traceback, say) must not leave the shot unchecked and passed.
            python3 "$checker" "$run/root.rgb" 1024 768 "$ready" "$shot" >"$run/shot.txt" 2>"$run/checker.log"
            checked=$?
            cat "$run/shot.txt" >>"$run/screen.txt"
            if ! grep -q '^PASS\|^FAIL' "$run/shot.txt" || { [ "$checked" -ne 0 ] && ! grep -q '^FAIL' "$run/shot.txt"; }; then
                echo "FAIL screenshot $shot: the checker gave no verdict (exit code $checked): $(tail -3 "$run/checker.log")" >>"$run/screen.txt"
            fi
        else
            echo "FAIL screenshot $shot: import failed: $(cat "$run/import.log")" >>"$run/screen.txt"
        fi
        touch "$run/conformance-shot-$shot.txt"
        shot=$((shot + 1))
    fi
    sleep 0.5
done
wait "$runner"
kill "$watcher" "$looker" 2>/dev/null
wait "$watcher" "$looker" 2>/dev/null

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
if [ "$failed" -gt 0 ] && [ -e "$run/hang.txt" ]; then
    cat "$run/hang.txt"
fi
if [ -s "$run/box.txt" ]; then
    echo "FAIL the program showed a message: $(cat "$run/box.txt")"
    failed=$((failed + 1))
fi
if [ "$code" != 0 ]; then
    echo "FAIL exit code $code"
    # A program that finished its checks and then died says how in Wine's
    # output (above when it did not finish).
    grep -q '^DONE' "$results" 2>/dev/null && { echo "Wine said:"; tail -20 "$run/wine.log"; }
    failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
