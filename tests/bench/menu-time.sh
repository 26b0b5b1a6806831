#!/usr/bin/env bash
# menu-time.sh BUILD DRIVER [ARG...]
#
# Measures the time from starting the game folder's corvane.exe (with
# -driver DRIVER, -nosound and the arguments, on a display and Wine server
# of the run's own, gamebed.sh) to the first screenshot that shows its main
# menu, then quits through the menu and checks the program's end as the
# game's runs do. Prints "menu after SECONDS s" as soon as it knows. A
# check of a screenshot takes seconds on a loaded machine, longer than the
# pace of the screenshots: the latest is checked, and once one shows the
# menu the first such is looked for among those taken since the last that
# did not.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=tests/e2e/lib/gamebed.sh
source "$here/../e2e/lib/gamebed.sh"
gamebed_begin menu_time "$1" "$2"
shift 2

# shows_menu N: true when screenshot N shows the main menu; the check's
# report (the window's origin with it) goes to shot-N.txt.
shows_menu() {
    "$python" -m corvane_e2e.check_screen menu "$run/shot-$1.rgb" "$screen_width" "$screen_height" "$art" \
        >"$run/shot-$1.txt" 2>&1
}

# Screenshots of the root window at a steady pace, each listed in shots.txt
# with the time it was begun once it is on disk, until "stop" or the
# program's end.
shoot() {
    local n=0 at
    while [ ! -e "$run/stop" ] && [ ! -e "$run/exit-code" ]; do
        at=$EPOCHREALTIME
        ! import -display "$DISPLAY" -window root -depth 8 "rgb:$run/shot-$n.rgb" 2>/dev/null ||
            echo "$n $at" >>"$run/shots.txt"
        n=$((n + 1))
        sleep 0.2
    done
}

# first_menu_shot LOW HIGH: the first listed shot from LOW to HIGH that
# shows the menu, HIGH showing it (the menu stays once it is there).
first_menu_shot() {
    local low="$1" high="$2" middle
    while [ "$low" -lt "$high" ]; do
        middle=$(((low + high) / 2))
        if grep -q "^$middle " "$run/shots.txt" && shows_menu "$middle"; then
            high=$middle
        else
            low=$((middle + 1))
        fi
    done
    echo "$high"
}

started=$EPOCHREALTIME
start "$@"
shoot &
shooter=$!
checked=-1 found="" deadline=$((SECONDS + wait_limit))
while [ -z "$found" ]; do
    [ ! -e "$run/exit-code" ] || fail "the program ended before its main menu showed"
    [ "$SECONDS" -lt "$deadline" ] || fail "no main menu after $wait_limit s"
    latest="$(tail -n 1 "$run/shots.txt" 2>/dev/null | cut -d' ' -f1)"
    if [ -n "$latest" ] && [ "$latest" -gt "$checked" ]; then
        if shows_menu "$latest"; then
            found="$(first_menu_shot $((checked + 1)) "$latest")"
        else
            # None up to this one shows it.
            for ((; checked < latest; checked++)); do
                rm -f "$run/shot-$((checked + 1)).rgb"
            done
        fi
    fi
    sleep 0.2
done
touch "$run/stop"
wait "$shooter"
rm -f "$run"/shot-*.rgb
read -r _ origin_x origin_y < <(grep '^origin ' "$run/shot-$found.txt")
# Said before the quit, which may fail on its own.
echo "menu after $(awk "BEGIN { printf \"%.1f\", $(sed -n "s/^$found //p" "$run/shots.txt") - $started }") s"
# fxplex reports the pointer inside a frame of the picture's size that
# follows it over the desktop: the top-left corner puts the frame over the
# picture.
xdotool mousemove 0 0
sleep 0.5
quit_from_main_menu
finished
gamebed_passed
