#!/usr/bin/env bash
# monkey.sh BUILD [--seed N] [--seconds S] [--driver DLL] [--hang S] [--desktop] [ARG...]
#
# Plays corvane.exe (-driver DLL, default drawplex.dll, -nosound and the
# ARGs) like a monkey for S seconds (default 120), on a display and a Wine
# server of the run's own (gamebed.sh): random clicks (now and then with the
# right or middle button), drags, pointer moves and keys (Escape, Return,
# arrows held and tapped, letters, digits, Alt+Enter) inside the game's
# window. A third of the clicks land on the places of the menus' and
# dialogs' buttons, and some of them are followed by the clicks that finish
# what they began (Quit then Yes, Save Game then a slot then Save, ...), so
# that games are saved, loaded and quit. When the player has quit, the game
# is started again.
#
# --desktop runs every program of the run inside a Wine virtual desktop of
# the display's size.
#
# The events come from bash's generator seeded with N (printed first; a
# random one unless given), so a failing run can be replayed with the same
# events; the game's own timing still varies from run to run.
#
# The run fails on a message box (msgbox.exe), an "ExceptionReport.txt", an
# exit code other than 0, a window that does not answer a message round trip
# for 20 s (--hang; pingwindow.exe), or a saved game "game*.crv" that the game's own
# loader refuses (loadsaves.exe, after every run of the game). At the end the
# game is quit through its menus and must end with 0. It prints the events
# sent, the restarts, the saved games checked, and the memory of the game's
# process (resident set of the qemu-i386 process, or of Wine's process where
# 32-bit code runs natively, from /proc) at its first main menu and at the
# end.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
shift
seed="$(( $(date +%s%N) % 1000000 ))"
seconds=120
driver=drawplex.dll
hang_seconds=20
desktop=no
while [ $# -gt 0 ]; do
    case "$1" in
    --seed) seed="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --driver) driver="$2"; shift 2 ;;
    --hang) hang_seconds="$2"; shift 2 ;;
    --desktop) desktop=yes; shift ;;
    *) break ;;
    esac
done
echo "monkey: seed $seed, $seconds s on $driver $*, hang after $hang_seconds s (replay: --seed $seed)"
RANDOM=$seed

# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
gamebed_begin monkey "$build" "$driver"
trap 'stop_pinger; gamebed_end' EXIT
# Each run of the game may last the whole time and the ending.
limit=$((seconds + 600))
if [ "$desktop" = yes ]; then
    winebed_run 120 "$WINEBED_WINE" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d monkey /f >/dev/null 2>&1 &&
        winebed_run 120 "$WINEBED_WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v monkey \
            /d "${screen_width}x${screen_height}" /f >/dev/null 2>&1 || fail "no virtual desktop"
fi

events=0 restarts=0 saves_checked=0 alt_enters=0
memory_first="" memory_last="" memory_peak=0

stop_pinger() {
    [ -z "${pinger:-}" ] || kill "$pinger" 2>/dev/null
    pinger=
}

# The game's process: the one started from the run's folder.
game_pid() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$proc/cwd" -ef "$run" ] 2>/dev/null || continue
        grep -qa 'corvane\.exe' "$proc/cmdline" 2>/dev/null && { echo "${proc#/proc/}"; return 0; }
    done
    return 1
}

# Its resident set in kB, kept as the last and the highest seen.
sample_memory() {
    local kb
    kb="$(awk '/^VmRSS:/ { print $2 }' "/proc/${pid:-0}/status" 2>/dev/null)"
    [ -n "$kb" ] || return 0
    memory_last=$kb
    [ "$kb" -le "$memory_peak" ] || memory_peak=$kb
    [ -n "$memory_first" ] || memory_first=$kb
}

start_game() {
    start "$@"
    rm -f "$run/ping.txt"
    wait_for_menu >/dev/null
    # Start-up has its own limit (the wait for the menu); from the menu on,
    # under emulation and a loaded machine, no frame comes near the hang time.
    (winebed_run "$limit" "$WINEBED_WINE" "$tests_bin/pingwindow.exe" -from "$from" -hang "$hang_seconds" \
        -wait "$limit" >"$run/ping.txt" 2>/dev/null) </dev/null >/dev/null 2>&1 &
    pinger=$!
    note "main menu of game $((restarts + 1))"
    pid="$(game_pid)" || fail "no process of the game found in /proc"
    sample_memory
    echo "monkey: game $((restarts + 1)) at its main menu, ${memory_last} kB"
}

# Fails on what a run of the game must never show, whether it still runs or
# has ended.
check_run() {
    [ ! -s "$run/box.txt" ] || fail "the program showed a message (events so far: $events)"
    [ ! -e "$run/ExceptionReport.txt" ] || fail "ExceptionReport.txt: $(cat "$run/ExceptionReport.txt")"
    ! grep -q '^no answer' "$run/ping.txt" 2>/dev/null ||
        fail "$(tr -d '\r' <"$run/ping.txt" | grep '^no answer') (events so far: $events)"
}

# Every saved game in the folder must load with the game's own loader.
check_saves() {
    local files=("$run"/game*.crv) report
    [ -e "${files[0]}" ] || return 0
    report="$(cd "$run" && winebed_run 120 "$WINEBED_WINE" "$tests_bin/loadsaves.exe" "${files[@]##*/}" |
        tr -d '\r')" || fail "a saved game does not load: $report"
    echo "$report" | sed 's/^/monkey: /'
    saves_checked=$((saves_checked + ${#files[@]}))
}

# After the program has ended: 0, nothing shown, every save loads.
instance_ended() {
    local code
    code="$(cat "$run/exit-code")"
    stop_pinger
    check_run
    [ "$code" = 0 ] || fail "the program ended with $code (events so far: $events)"
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    watcher=
    check_saves
}

# Places of buttons, slots and boxes (places.txt), by what they start: a
# click there may be followed by the clicks that finish it.
quit_buttons=(main_menu.quit esc_menu.quit)
yes_button=box.yes
save_button=esc_menu.save_game
load_buttons=(main_menu.load_game esc_menu.load_game)
new_game_button=main_menu.new_game
dialog_confirm=slots.confirm
new_game_ok=new_game.ok
other_places=(main_menu.high_scores esc_menu.new_game esc_menu.high_scores esc_menu.return box.ok box.no
    new_game.cancel new_game.difficulty_100 new_game.difficulty_101 new_game.difficulty_102 new_game.name
    slots.cancel end_game.ok high_scores.ok high_scores.credits bridge.phasers bridge.torpedoes bridge.nav
    bridge.shields bridge.status bridge.map bridge.computer bridge.messages)
follow_ups=()
place_of window
window_width=$place_width window_height=$place_height

random_slot() {
    echo "slots.$((RANDOM % 8))"
}

# What was sent, one line an event, for a look at a failed run.
note() {
    echo "$SECONDS $*" >>"$run/events.txt"
}

press() {
    local x="$1" y="$2" button="${3:-1}"
    note "click $x $y button $button"
    xdotool mousemove "$((origin_x + x))" "$((origin_y + y))" mousedown "$button"
    sleep 0.1
    xdotool mouseup "$button"
}

random_button() {
    local roll=$((RANDOM % 20))
    if [ "$roll" -eq 0 ]; then echo 2; elif [ "$roll" -le 2 ]; then echo 3; else echo 1; fi
}

# A click on a button's place, and what may follow it.
click_place() {
    local place chance=$((RANDOM % 10))
    case $((RANDOM % 6)) in
    0) place="${quit_buttons[RANDOM % 2]}"; [ "$chance" -lt 6 ] && follow_ups=("$yes_button") ;;
    1) place="$save_button"; [ "$chance" -lt 7 ] && follow_ups=("$(random_slot)" "type" "$dialog_confirm") ;;
    2) place="${load_buttons[RANDOM % 2]}"; [ "$chance" -lt 7 ] && follow_ups=("$(random_slot)" "$dialog_confirm") ;;
    3) place="$new_game_button"; [ "$chance" -lt 6 ] && follow_ups=("$new_game_ok") ;;
    *) place="${other_places[RANDOM % ${#other_places[@]}]}" ;;
    esac
    place_of "$place"
    press $((place_x + RANDOM % 9 - 4)) $((place_y + RANDOM % 9 - 4))
}

follow_up() {
    local next="${follow_ups[0]}"
    follow_ups=("${follow_ups[@]:1}")
    if [ "$next" = type ]; then
        focus_window
        note "type"
        xdotool key --delay 60 "$(random_letter)" "$(random_letter)"
    else
        place_of "$next"
        press "$place_x" "$place_y"
    fi
}

random_letter() {
    local letters=abcdefghijklmnopqrstuvwxyz
    echo "${letters:RANDOM % 26:1}"
}

random_drag() {
    local x=$((RANDOM % window_width)) y=$((RANDOM % window_height)) button
    button="$(random_button)"
    note "drag from $x $y button $button"
    xdotool mousemove "$((origin_x + x))" "$((origin_y + y))" mousedown "$button"
    for _ in 1 2 3 4; do
        x=$(((x + RANDOM % 161 - 80 + window_width) % window_width))
        y=$(((y + RANDOM % 121 - 60 + window_height) % window_height))
        xdotool mousemove "$((origin_x + x))" "$((origin_y + y))"
        sleep 0.05
    done
    xdotool mouseup "$button"
}

random_key() {
    local keys=(Escape Escape Escape Return Return BackSpace space Tab Left Right Up Down Delete F1 shift+a)
    focus_window
    case $((RANDOM % 4)) in
    0) note "key letter"; xdotool key "$(random_letter)" ;;
    1) note "key digit"; xdotool key "$((RANDOM % 10))" ;;
    2)
        # The bridge turns its view while an arrow is held.
        local arrow=Left
        [ $((RANDOM % 2)) -eq 0 ] || arrow=Right
        note "hold $arrow"
        xdotool keydown "$arrow"
        sleep "0.$((RANDOM % 9 + 1))"
        xdotool keyup "$arrow"
        ;;
    *)
        local key="${keys[RANDOM % ${#keys[@]}]}"
        note "key $key"
        xdotool key "$key"
        ;;
    esac
}

send_event() {
    local roll=$((RANDOM % 100))
    if [ ${#follow_ups[@]} -gt 0 ]; then
        follow_up
    elif [ "$roll" -lt 30 ]; then
        click_place
    elif [ "$roll" -lt 50 ]; then
        press $((RANDOM % window_width)) $((RANDOM % window_height)) "$(random_button)"
    elif [ "$roll" -lt 58 ]; then
        random_drag
    elif [ "$roll" -lt 62 ]; then
        note "move"
        xdotool mousemove $((origin_x + RANDOM % window_width)) $((origin_y + RANDOM % window_height))
    elif [ "$roll" -lt 98 ]; then
        random_key
    else
        focus_window
        note "key alt+Return"
        xdotool key alt+Return
        alt_enters=$((alt_enters + 1))
    fi
    events=$((events + 1))
}

# The ending: whatever shows, the ways out of it until the program ends:
# from the main menu (found on the screen) Quit and Yes; otherwise the
# buttons that close the dialogs Escape does not, then Escape and the
# in-game menu's Quit and Yes. Presses are held and followed by a rest, as
# a loaded machine draws a frame in seconds.
quit_through_menus() {
    local place
    for _ in $(seq 15); do
        [ ! -e "$run/exit-code" ] || return 0
        if menu_shown; then
            note "ending: main menu"
            for place in main_menu.quit "$yes_button"; do
                click "$place"
                sleep 2
            done
        else
            note "ending: dialogs, Escape, in-game menu"
            for place in new_game.cancel high_scores.ok end_game.ok; do
                [ ! -e "$run/exit-code" ] || return 0
                click "$place"
            done
            focus_window
            xdotool key Escape
            sleep 3
            for place in esc_menu.quit "$yes_button"; do
                click "$place"
                sleep 2
            done
        fi
        sleep 3
        sample_memory
    done
    [ -e "$run/exit-code" ]
}

start_game "$@"
deadline=$((SECONDS + seconds))
last_sample=$SECONDS
while [ "$SECONDS" -lt "$deadline" ]; do
    check_run
    if [ -e "$run/exit-code" ]; then
        instance_ended
        restarts=$((restarts + 1))
        follow_ups=()
        start_game "$@"
        continue
    fi
    send_event
    if [ $((SECONDS - last_sample)) -ge 5 ]; then
        sample_memory
        last_sample=$SECONDS
    fi
    sleep "0.$((RANDOM % 6 + 2))"
done

sample_memory
memory_end=$memory_last
quit_through_menus || fail "the program could not be quit through its menus at the end"
instance_ended
ended=yes
echo "monkey: $events events sent ($alt_enters Alt+Enter), $restarts restarts, $saves_checked saved games loaded"
echo "monkey: memory (resident set of the game's process, from /proc): ${memory_first} kB at the first main menu," \
    "${memory_end} kB at the end, ${memory_peak} kB at most"
gamebed_passed
