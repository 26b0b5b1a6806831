# gamebed.sh: the one library of the runs under Wine, sourced by every
# script in tests/e2e that starts a Windows program, gives it input or reads
# its screen.
#
# A run has a folder of its own, $run, where its program starts and leaves
# its files (exit-code, wine.log, box.txt, check.txt, ...). Two kinds of beds:
#   gamebed_begin CASE BUILD DRIVER: a display and a Wine server of the
#     run's own (so runs go side by side), with $run holding corvane.exe,
#     the driver, the runtime DLLs and the game's data archive (bed_begin
#     alone gives the bed without the game);
#   shared_bed_begin CASE WORK_ROOT WINE_RUN TESTS_BIN: the display that
#     with-display gave the test, programs started by wine-run (the tests
#     that keep a RESOURCE_LOCK). Nothing is typed there: another test's
#     popup on that display takes the keyboard focus.
# The game's screens are found on root-window screenshots (check_screen
# compares the data tool's art at 5-6-5, which gives the window's place);
# clicks and keys go in with xdotool at the window's coordinates, at places
# named in places.txt beside this file. Input whose effect can be seen goes
# through `deliver`, which says how many tries it took.
#
# A run ends with `gamebed_passed`; any other end, `fail` included, keeps
# the run's folder for a look and says where it is.

gamebed_lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../../../scripts/lib/winebed.sh
source "$gamebed_lib/../../../scripts/lib/winebed.sh"
# The test package (corvane_e2e) lives beside this file.
export PYTHONPATH="$gamebed_lib${PYTHONPATH:+:$PYTHONPATH}"

# --- places -------------------------------------------------------------------

declare -A place_box=() place_art=()
while read -r name left top width height picture; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] || continue
    place_box[$name]="$left $top $width $height"
    place_art[$name]="${picture:-}"
done <"$gamebed_lib/places.txt"
unset name left top width height picture

# place_of NAME: sets place_x, place_y to the centre of the named place and
# place_left, place_top, place_width, place_height to its rectangle.
place_of() {
    [ -n "${place_box[$1]:-}" ] || fail "no place named \"$1\" in places.txt"
    read -r place_left place_top place_width place_height <<<"${place_box[$1]}"
    place_x=$((place_left + place_width / 2)) place_y=$((place_top + place_height / 2))
}

# pictures NAME...: "PICTURE LEFT TOP" of each named place, on one line.
pictures() {
    local name out=()
    for name in "$@"; do
        place_of "$name"
        [ -n "${place_art[$name]}" ] || fail "the place \"$name\" has no picture"
        out+=("${place_art[$name]}" "$place_left" "$place_top")
    done
    echo "${out[*]}"
}

# --- the run --------------------------------------------------------------------

# bed_begin CASE BUILD: the environment, a display and a Wine server of the
# run's own, and the run's folder; sets case_name, build, run, art, from,
# limit, wait_limit, python, screen_width, screen_height. The display's depth
# is 16 unless CORVANE_DESKTOP_DEPTH says otherwise (24 is the desktop most
# players have).
bed_begin() {
    case_name="$1" build="$2"
    winebed_env "$build"
    export WINE_D3D_CONFIG="${CORVANE_WINE_D3D_CONFIG:-renderer=no3d}"
    winebed_prefix || exit 1
    game="$build/game"
    art="$build/data"
    tests_bin="$build/tests-bin"
    run="$(mktemp -d "${TMPDIR:-/tmp}/corvane-game.XXXXXX")"
    trap gamebed_end EXIT
    trap 'exit 130' INT TERM
    winebed_own_bed "$run" "${CORVANE_DESKTOP_DEPTH:-16}" || fail "no display or Wine server of the run's own"
    from="$(winebed_windows_path "$run")"
    limit="${CORVANE_TEST_TIMEOUT:-400}"
    [ "$limit" -gt 30 ] && limit=$((limit - 20))
    wait_limit=180
    wine_cmd=(winebed_run "$limit" "$WINEBED_WINE")
    find_python
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
}

# gamebed_begin CASE BUILD DRIVER: bed_begin, the game copied into the
# run's folder, the pointer parked; sets driver too.
gamebed_begin() {
    driver="$3"
    bed_begin "$1" "$2"
    cp "$game/corvane.exe" "$game/$driver" "$game/data.blb" "$game"/*-*.dll "$run/" || fail "cannot copy the game"
    [ "$driver" != fxplex.dll ] || cp "$game/glide2x.dll" "$run/" || fail "cannot copy glide2x.dll"
    park_pointer
}

# shared_bed_begin CASE WORK_ROOT WINE_RUN TESTS_BIN: a run's folder under
# WORK_ROOT on the test's display; programs start through WINE_RUN (which
# ends them after CORVANE_TEST_TIMEOUT).
shared_bed_begin() {
    run_folder "$1" "$2"
    wine_cmd=("$3")
    tests_bin="$4"
    from="$(winebed_windows_path "$run")"
    wait_limit="${wait_limit:-120}"
}

# run_folder CASE ROOT: the run's folder under ROOT alone, for a run
# without a Wine program of its own; kept unless the run passes.
run_folder() {
    case_name="$1"
    mkdir -p "$2"
    run="$(mktemp -d "$2/$1.XXXXXX")"
    trap gamebed_end EXIT
    trap 'exit 130' INT TERM
}

# The interpreter itself: a version manager's shim in front of it can take
# seconds a start on a loaded machine, and the checks run often.
find_python() {
    python="$(python3 -m corvane_e2e)" || fail "no python3"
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
        place_of window.beyond
        xdotool mousemove "$place_x" "$place_y"
    else
        xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
    fi
}

gamebed_end() {
    # A program left running would hold the game's one-instance mutex.
    if [ -n "${runner:-}" ] && [ ! -e "$run/exit-code" ]; then
        kill "$(cat "$run/program.pid" 2>/dev/null)" "$runner" 2>/dev/null
        wait "$runner" 2>/dev/null
    fi
    [ -z "${watcher:-}" ] || kill "$watcher" 2>/dev/null
    [ -z "${WINEBED_XVFB_PID:-}" ] || winebed_end_own_bed
    [ -n "${run:-}" ] || return 0
    if [ "${gamebed_done:-}" = yes ]; then
        rm -rf "$run"
    else
        # Its prefix copy is large and of no use to a reader.
        rm -rf "$run/wineprefix"
        echo "the run's folder is kept: $run" >&2
    fi
}

# fail WHAT: the run fails, with what its program left to say.
fail() {
    echo "FAIL ($case_name): $*" >&2
    [ ! -s "$run/box.txt" ] || echo "the program's message: $(cat "$run/box.txt")" >&2
    [ ! -s "$run/check.txt" ] || { echo "the last check of the screen:" >&2; cat "$run/check.txt" >&2; }
    [ ! -s "$run/result.txt" ] || { echo "results:" >&2; sed 's/^/  /' "$run/result.txt" >&2; }
    [ ! -s "$run/events.txt" ] || { echo "events received:" >&2; sed 's/^/  /' "$run/events.txt" >&2; }
    [ ! -f "$run/wine.log" ] || tail -20 "$run/wine.log" >&2
    exit 1
}

# launch COMMAND...: COMMAND in the run's folder, in the background, with
# none of the test's own streams (CTest waits for every process that holds
# them); its output goes to wine.log, its exit code to exit-code.
launch() {
    rm -f "$run/exit-code"
    (cd "$run" && "${wine_cmd[@]}" "$@" >"$run/wine.log" 2>&1 &
     echo $! >"$run/program.pid"
     wait $!
     echo $? >"$run/exit-code") </dev/null >/dev/null 2>&1 &
    runner=$!
}

# start [ARG...]: the game in the run's folder; a watcher reads an error
# box the program may show.
start() {
    launch corvane.exe -driver "$driver" -nosound "$@"
    (winebed_run "$limit" "$WINEBED_WINE" "$tests_bin/msgbox.exe" "Quenvar Message" -from "$from" \
        -wait "$limit" >"$run/box.txt" 2>/dev/null) </dev/null >/dev/null 2>&1 &
    watcher=$!
}

# read_box CAPTION SECONDS: prints the text of the message box captioned
# CAPTION that a program of this run shows within SECONDS, and presses its
# first button; false when none shows.
read_box() {
    "${wine_cmd[@]}" "$tests_bin/msgbox.exe" "$1" -from "$from" -wait "$2"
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

# expect_exit CODE: the program ends with CODE ("nonzero": any but 0).
expect_exit() {
    wait_for '[ -e "$run/exit-code" ]' "the program to end"
    local code
    code="$(cat "$run/exit-code")"
    [ "$code" != 124 ] || fail "the program did not end in time"
    case "$1" in
    nonzero) [ "$code" != 0 ] || fail "a failed run ended with 0" ;;
    *) [ "$code" = "$1" ] || fail "the program ended with $code, not $1" ;;
    esac
}

# --- input ------------------------------------------------------------------------

# The program's visible window (Wine gives each program hidden windows of
# the same class too, which cannot take the focus).
window_class='corvane|dialog_probe|window_probe'

# A script that found its window sets window_id.
program_window() {
    if [ -n "${window_id:-}" ]; then
        echo "$window_id"
    else
        xdotool search --onlyvisible --classname "$window_class" 2>/dev/null | head -n 1
    fi
}

# focus_window: the keyboard focus to the program's window, waiting (at
# most a few seconds) until the display reports it there.
focus_window() {
    local window
    window="$(program_window)"
    [ -n "$window" ] || return 0
    timeout 3 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null
}

# deliver WHAT EFFECT COMMAND...: focus the program's window, send the input
# (COMMAND), and wait up to input_try_wait seconds (60 unless set: at a load
# average near 100 a dialog took up to 43 s to be seen) for EFFECT, a shell
# condition. Under a loaded machine Wine may give the window
# the keyboard focus only after a key was pressed (the key then arrives as
# held, without its press), or a press may fall between two slow frames:
# only while no effect was seen is the input sent again, until wait_limit
# has passed. Prints the tries and the time; a run that needed more than
# one try says that it retried.
deliver() {
    local what="$1" effect="$2" try=0 started=$SECONDS
    shift 2
    while :; do
        try=$((try + 1))
        focus_window
        "$@"
        if within "${input_try_wait:-60}" "$effect" "$what"; then
            if [ "$try" -eq 1 ]; then
                echo "input: $what seen after 1 try in $((SECONDS - started)) s"
            else
                echo "input: $what seen after $try tries in $((SECONDS - started)) s (sent again while unseen)"
            fi
            return 0
        fi
        [ $((SECONDS - started)) -lt "$wait_limit" ] || break
    done
    fail "$what: no effect after $try tries in $((SECONDS - started)) s"
}

# click PLACE | click X Y: a press and release at the named place's centre
# (places.txt) or at (X, Y) of the window. click_hold and click_rest pace it.
click() {
    if [[ "$1" =~ ^[0-9]+$ ]]; then
        click_at "$1" "$2"
    else
        place_of "$1"
        click_at "$place_x" "$place_y"
    fi
}

click_at() {
    xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) mousedown 1
    sleep "${click_hold:-0.3}"
    xdotool mouseup 1
    sleep "${click_rest:-1.5}"
}

# drag_from FROM TO: pressed at the place FROM, moved, released at TO.
drag_from() {
    place_of "$1"
    xdotool mousemove $((origin_x + place_x)) $((origin_y + place_y)) mousedown 1
    sleep 0.5
    place_of "$2"
    xdotool mousemove $((origin_x + place_x)) $((origin_y + place_y))
    sleep 0.5
    xdotool mouseup 1
}

# point_at PLACE: the pointer to the place's centre.
point_at() {
    place_of "$1"
    xdotool mousemove $((origin_x + place_x)) $((origin_y + place_y))
}

# keys KEY...: typed into the program's window.
keys() {
    focus_window
    xdotool key --delay "${key_delay:-100}" "$@"
    sleep "${key_rest:-1}"
}

# typed TEXT: the keys that type TEXT (letters, digits, blanks).
typed() {
    local i key out=()
    for ((i = 0; i < ${#1}; i++)); do
        key="${1:i:1}"
        [ "$key" != " " ] || key=space
        out+=("$key")
    done
    echo "${out[*]}"
}

# erase N: N BackSpaces.
erase() {
    printf 'BackSpace %.0s' $(seq "$1")
}

# click_until PLACE CONDITION WHAT: a click on PLACE, sent again only while
# CONDITION does not hold (deliver).
click_until() {
    deliver "$3 (a click on $1)" "$2" click "$1"
}

# keys_until CONDITION WHAT KEY...: the keys, typed again only while
# CONDITION does not hold (deliver).
keys_until() {
    local condition="$1" what="$2"
    shift 2
    deliver "$what (keys $*)" "$condition" keys "$@"
}

# --- the screen -------------------------------------------------------------------

screenshot() {
    import -display "$DISPLAY" -window root -depth 8 "rgb:$run/root.rgb" 2>"$run/import.log" ||
        fail "screenshot failed: $(cat "$run/import.log")"
}

# check_screen MODE [ARG...]: a fresh screenshot checked by check-screen;
# its report is in $run/check.txt.
check_screen() {
    local mode="$1"
    shift
    screenshot
    "$python" -m corvane_e2e.check_screen "$mode" "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$@" >"$run/check.txt" 2>&1
}

# read_bridge MODE [ARG...], read_menus MODE [ARG...]: the package's
# readers of the bridge and of the menus on a fresh screenshot; the report
# is in $run/read.txt.
read_bridge() {
    screenshot
    "$python" -m corvane_e2e.read_bridge "$1" "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y" "${@:2}" >"$run/read.txt" 2>&1
}

read_menus() {
    screenshot
    "$python" -m corvane_e2e.read_menus "$1" "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y" "${@:2}" >"$run/read.txt" 2>&1
}

# panel_number KIND NAME: the number NAME of the panel of KIND as it reads
# now ("?" if it does not).
panel_number() {
    read_bridge numbers "$1" || fail "cannot read panel $1: $(cat "$run/read.txt")"
    tr -d '\r' <"$run/read.txt" | sed -n "s/^${2// /_}=//p"
}

# shown PLACE [BUTTON_PLACE]...: the named place's picture in the window,
# black transparent, under its buttons (check-screen's dialog mode).
# shown PICTURE X Y [BUTTONS X Y]... gives the pictures and places outright.
shown() {
    if [[ "$1" == *.bmp ]]; then
        check_screen dialog "$origin_x" "$origin_y" "$@"
    else
        # shellcheck disable=SC2046
        check_screen dialog "$origin_x" "$origin_y" $(pictures "$@")
    fi
}

# The dialogs as `shown` checks them, with their buttons.
quit_question='box box.yes box.no'
message_box='box box.ok'
new_game_dialog='new_game new_game.ok new_game.cancel'
slot_dialog='slots slots.confirm slots.cancel'
# (Each on one line: `wait_for "shown $..."` evaluates it as one command.)
esc_menu_places="$(echo esc_menu esc_menu.{new_game,load_game,save_game,high_scores,return,quit})"
high_scores_dialog='high_scores high_scores.ok high_scores.credits'
end_game_dialog='end_game end_game.ok'

# fire_until_won: on a crafted won game's Torpedoes panel, Fire until the
# end-of-game dialog shows. Fire does nothing while the cube's beam is drawn,
# and a press can fall between two slow frames: a player presses again.
fire_until_won() {
    input_try_wait=4 deliver "Fire until the game is won" "shown $end_game_dialog" click torpedoes.fire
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
    point_at bridge.rest
    sleep 1
}

# bridge_shown: the pointer at rest, until the bridge's row of panel
# buttons shows as its art.
bridge_shown() {
    rest_pointer
    wait_for 'check_screen bridge "$origin_x" "$origin_y"' "the bridge's buttons"
}

quit_from_main_menu() {
    click main_menu.quit
    click box.yes
}

# A new game may start beside a cube, and on a busy machine a run stays on
# the bridge long enough for the cube to destroy the ship: the game then says
# so in its box (the message box, with Ok), and Ok returns to the main menu.

# quit_from_game: from the bridge, Escape, the in-game menu's Quit (until
# the question shows), Yes, and the program's end; after a lost game, Ok and
# the main menu's Quit instead.
quit_from_game() {
    keys_until "shown $esc_menu_places || shown $message_box || menu_shown" \
        "the in-game menu, or the end of a lost game" Escape
    if shown $message_box; then
        echo "a cube destroyed the ship while the run was on the bridge"
        click_until box.ok menu_shown "the main menu after the lost game"
    fi
    local quit=esc_menu.quit
    ! menu_shown || quit=main_menu.quit
    click_until "$quit" "shown $quit_question" "the quit question"
    click box.yes
    finished
}

# quiet_quadrant COMMAND...: on the bridge of a new game, starts another
# (at most five times) while a cube shares the ship's quadrant, as a player
# would; COMMAND fills the new-game dialog, once it shows, and waits for the
# bridge. Ends with the panels a new game shows. The box of a lost game
# covers Status's condition light but not its numbers, and stays until Ok: a
# light read as not red counts only if no box is up after it was read.
quiet_quadrant() {
    local try lost
    for try in 1 2 3 4 5; do
        rest_pointer
        keys_until 'shown $message_box || [[ "$(panel_number 5 "quadrant x")" =~ ^[1-8]$ ]]' \
            "Status's place, or the end of a lost game" 5
        lost=no
        if shown $message_box; then
            lost=yes
        else
            screenshot
            if ! condition_red; then
                shown $message_box || break
                lost=yes
            else
                echo "a cube in the starting quadrant: another new game"
                keys 3 6
                keys_until "shown $esc_menu_places || shown $message_box" \
                    "the in-game menu, or the end of a lost game" Escape
                shown $esc_menu_places || lost=yes
            fi
        fi
        if [ "$lost" = yes ]; then
            echo "the game ended in its box before the run left the bridge (a cube destroyed the ship): another new game from the main menu"
            click_until box.ok menu_shown "the main menu after the lost game"
            click_until main_menu.new_game "shown $new_game_dialog" "the new-game dialog"
        else
            click_until esc_menu.new_game "shown $quit_question" "the question to save"
            click_until box.no "shown $new_game_dialog" "the new-game dialog"
        fi
        "$@"
    done
    keys 3 6
}

# condition_red: true when the last screenshot shows Status's condition
# light red (a cube shares the ship's quadrant).
condition_red() {
    "$python" -m corvane_e2e.read_bridge condition_red "$run/root.rgb" "$screen_width" "$screen_height" "$art" \
        "$origin_x" "$origin_y"
}

finished() {
    wait_for '[ -e "$run/exit-code" ]' "the program to end"
    [ "$(cat "$run/exit-code")" = 0 ] || fail "the program ended with $(cat "$run/exit-code")"
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
    if [ -n "${watcher:-}" ]; then
        kill "$watcher" 2>/dev/null
        wait "$watcher" 2>/dev/null
        watcher=
    fi
    [ ! -s "$run/box.txt" ] || fail "the program showed a message"
    ended=yes
}

# An expansion error ends a case early without failing it; only a case that
# saw the program end has passed.
gamebed_passed() {
    [ "${ended:-}" = yes ] || fail "the case stopped before the program ended"
    gamebed_done=yes
    echo "$case_name${driver:+ ($driver)}: passed"
}

# --- saved games --------------------------------------------------------------------

# craft_save FILE [key=value...]: a saved game FILE ("game00.crv") in the
# run's folder, written by craftsave.exe with the game's own writer (keys in
# tests/e2e/game/CraftedGame.h); the values the game loads from it go to
# $run/FILE.values as key=value lines.
craft_save() {
    local file="$1"
    shift
    (cd "$run" && winebed_run 120 "$WINEBED_WINE" "$tests_bin/craftsave.exe" "$file" "$@" \
        >"$run/$file.out" 2>"$run/craft.log") || fail "craftsave $file $*: $(cat "$run/craft.log")"
    tr -d '\r' <"$run/$file.out" >"$run/$file.values"
    rm -f "$run/$file.out"
}

# crafted_value FILE KEY: a value that craft_save wrote for FILE.
crafted_value() {
    sed -n "s/^$2=//p" "$run/$1.values"
}

# save_value FILE KEY: the value of KEY (in craftsave's printed keys) in the
# run's saved game FILE.
save_value() {
    saves value "$run/$1" "$2"
}

# saves COMMAND ARG...: the saved-game tool (corvane_e2e.saves) on the
# run's files.
saves() {
    "$python" -m corvane_e2e.saves "$@"
}
