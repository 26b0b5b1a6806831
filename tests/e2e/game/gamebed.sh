# gamebed.sh: sourced by the game's runs under Wine (game.sh and the others
# beside it). After `gamebed_begin CASE BUILD DRIVER`, the run has a display
# and a Wine server of its own (so runs go side by side), and a fresh folder
# $run holding only corvane.exe, the driver, the shared runtime DLLs and the
# game's data archive. The functions start the game there, find its main
# menu on root-window screenshots (check-screen.py compares the data tool's
# art at 5-6-5, which gives the window's place), click and type with xdotool
# at the window's coordinates, and check that the program ends with 0,
# without a message box or an ExceptionReport.txt.
#
# A run ends with `gamebed_passed`; any other end, `fail` included, keeps
# the run's folder for a look and says where it is.

gamebed_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../../scripts/lib/winebed.sh
source "$gamebed_here/../../../scripts/lib/winebed.sh"

# gamebed_begin CASE BUILD DRIVER: sets case_name, build, driver, run, art,
# screen_width, screen_height. The display's depth is 16 unless
# CORVANE_DESKTOP_DEPTH says otherwise (24 is the desktop most players have).
gamebed_begin() {
    case_name="$1" build="$2" driver="$3"
    winebed_env "$build"
    export WINE_D3D_CONFIG="${CORVANE_WINE_D3D_CONFIG:-renderer=no3d}"
    winebed_prefix || exit 1
    game="$build/game"
    art="$build/data"
    run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-game.XXXXXX")"
    trap gamebed_end EXIT
    trap 'exit 130' INT TERM
    winebed_own_bed "$run" "${CORVANE_DESKTOP_DEPTH:-16}" || fail "no display or Wine server of the run's own"
    cp "$game/corvane.exe" "$game/$driver" "$game/data.blb" "$game"/*-*.dll "$run/" || fail "cannot copy the game"
    [ "$driver" != fxplex.dll ] || cp "$game/glide2x.dll" "$run/" || fail "cannot copy glide2x.dll"
    from="$(winebed_windows_path "$run")"
    limit="${CORVANE_TEST_TIMEOUT:-400}"
    [ "$limit" -gt 30 ] && limit=$((limit - 20))
    wait_limit=180
    # The interpreter itself: a version manager's shim in front of it can
    # take seconds a start on a loaded machine, and the checks run often.
    python="$(python3 -c 'import sys; print(sys.executable)')" || fail "no python3"
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    park_pointer
}

# The pointer stays off the picture until the window's place is known. Most
# windows leave the screen's far corner free. fxplex's popup covers the
# whole screen and shows its picture at the top-left, and the game takes
# the pointer through a frame of the picture's size that slides over the
# desktop once the pointer passes its edges: a pointer in the far corner
# would leave it at (383, 287), and every later place would miss by that
# much. Just beyond the picture's corner the game's cursor is not drawn and
# the frame stays at the desktop's origin.
park_pointer() {
    if [ "$driver" = fxplex.dll ]; then
        xdotool mousemove 640 480
    else
        xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
    fi
}

gamebed_end() {
    [ -z "${runner:-}" ] || kill "$runner" 2>/dev/null
    [ -z "${watcher:-}" ] || kill "$watcher" 2>/dev/null
    winebed_end_own_bed
    if [ "${gamebed_done:-}" = yes ]; then
        rm -rf "$run"
    else
        # Its prefix copy is large and of no use to a reader.
        rm -rf "$run/wineprefix"
        echo "the run's folder is kept: $run" >&2
    fi
}

fail() {
    echo "FAIL ($case_name): $*" >&2
    [ ! -s "$run/box.txt" ] || echo "the program's message: $(cat "$run/box.txt")" >&2
    [ ! -s "$run/check.txt" ] || { echo "the last check of the screen:" >&2; cat "$run/check.txt" >&2; }
    [ ! -f "$run/wine.log" ] || tail -20 "$run/wine.log" >&2
    exit 1
}

# start [ARG...]: the game in the run's folder, in the background, with none
# of the test's own streams (CTest waits for every process that holds them);
# a watcher reads an error box the program may show.
start() {
    rm -f "$run/exit-code"
    (cd "$run" && winebed_run "$limit" "$WINEBED_WINE" corvane.exe -driver "$driver" -nosound "$@" \
        >"$run/wine.log" 2>&1
     echo $? >"$run/exit-code") </dev/null >/dev/null 2>&1 &
    runner=$!
    (winebed_run "$limit" "$WINEBED_WINE" "$build/tests-bin/msgbox.exe" "Quenvar Message" -from "$from" \
        -wait "$limit" >"$run/box.txt" 2>/dev/null) </dev/null >/dev/null 2>&1 &
    watcher=$!
}

# within SECONDS CONDITION [WHAT]: polls the shell condition every tenth of
# a second; true once it holds, false when the time is up first (however
# long each check takes). The program's end fails the run.
within() {
    local deadline=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$deadline" ]; do
        eval "$2" && return 0
        [ ! -e "$run/exit-code" ] || fail "the program ended while waiting for: ${3:-$2}"
        sleep 0.1
    done
    return 1
}

# wait_for CONDITION WHAT: within wait_limit seconds, or the run fails.
wait_for() {
    within "$wait_limit" "$1" "$2" || fail "timed out waiting for: $2"
}

screenshot() {
    import -display "$DISPLAY" -window root -depth 8 "rgb:$run/root.rgb" 2>"$run/import.log" ||
        fail "screenshot failed: $(cat "$run/import.log")"
}

# check_screen MODE [ARG...]: a fresh screenshot checked by check-screen.py;
# its report is in $run/check.txt.
check_screen() {
    local mode="$1"
    shift
    screenshot
    "$python" "$gamebed_here/check-screen.py" "$mode" "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$@" >"$run/check.txt" 2>&1
}

# shown PICTURE X Y [BUTTONS X Y]...: the data tool's picture at (X, Y) of
# the window, black transparent, under its buttons (check-screen.py's dialog
# mode).
shown() {
    check_screen dialog "$origin_x" "$origin_y" "$@"
}

# fire_until_won: on a crafted won game's Torpedoes panel, Fire until the
# end-of-game dialog shows. Fire does nothing while the cube's beam is drawn,
# and a press can fall between two slow frames: a player presses again.
fire_until_won() {
    local try
    for try in $(seq 30); do
        click 230 154 # torpedo fire
        within 4 'shown bmp/enddlg.bmp 150 110 bmp/dlgbutt.bmp 272 332' && break
    done
    shown bmp/enddlg.bmp 150 110 bmp/dlgbutt.bmp 272 332 || fail "no end-of-game dialog after $try presses of Fire"
    echo "Fire pressed $try times"
}

# True once the main menu is on the screen as its art; sets origin_x, origin_y.
menu_shown() {
    check_screen menu || return 1
    read -r _ origin_x origin_y < <(grep '^origin ' "$run/check.txt")
}

wait_for_menu() {
    wait_for menu_shown "the main menu"
    grep '^main menu' "$run/check.txt"
}

# The pointer rests over the tactical view, below the bridge's buttons.
rest_pointer() {
    xdotool mousemove $((origin_x + 560)) $((origin_y + 400))
    sleep 1
}

# click X Y: a press and release at (X, Y) of the window.
click() {
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 1.5
}

keys() {
    local window
    window="$(xdotool search --classname 'corvane' 2>/dev/null | head -n 1)"
    [ -z "$window" ] || xdotool windowfocus "$window" 2>/dev/null
    xdotool key --delay 100 "$@"
    sleep 1
}

quit_from_main_menu() {
    click 300 300 # Quit
    click 420 300 # Yes
}

finished() {
    wait_for '[ -e "$run/exit-code" ]' "the program to end"
    [ "$(cat "$run/exit-code")" = 0 ] || fail "the program ended with $(cat "$run/exit-code")"
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    watcher=
    [ ! -s "$run/box.txt" ] || fail "the program showed a message"
    ended=yes
}

# An expansion error ends a case early without failing it; only a case that
# saw the program end has passed.
gamebed_passed() {
    [ "${ended:-}" = yes ] || fail "the case stopped before the program ended"
    gamebed_done=yes
    echo "$case_name ($driver): passed"
}

# craft_save FILE [key=value...]: a saved game FILE ("game00.crv") in the
# run's folder, written by craftsave.exe with the game's own writer (keys in
# tests/e2e/game/CraftedGame.h); the values the game loads from it go to
# $run/FILE.values as key=value lines.
craft_save() {
    local file="$1"
    shift
    (cd "$run" && winebed_run 120 "$WINEBED_WINE" "$build/tests-bin/craftsave.exe" "$file" "$@" \
        >"$run/$file.out" 2>"$run/craft.log") || fail "craftsave $file $*: $(cat "$run/craft.log")"
    tr -d '\r' <"$run/$file.out" >"$run/$file.values"
    rm -f "$run/$file.out"
}

# crafted_value FILE KEY: a value that craft_save wrote for FILE.
crafted_value() {
    sed -n "s/^$2=//p" "$run/$1.values"
}
