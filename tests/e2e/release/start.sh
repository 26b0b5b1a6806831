#!/usr/bin/env bash
# start.sh SOURCE BUILD
#
# The player's release, as a player gets it: the archive made from the
# Windows build tree BUILD (nothing is built) is unpacked into a folder whose
# path has spaces, and corvane.exe is started there under Wine with nothing
# of the build tree beside it or on Wine's path, so that it finds its DLLs
# and its data in its own folder. The main menu must show as its art; Quit,
# then Yes, must end the program with 0, without a message box or an
# ExceptionReport.txt.
set -uo pipefail

source_dir="$(cd "$1" && pwd)" build="$(cd "$2" && pwd)"
started=$SECONDS
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The run's folder (gamebed_begin makes it in TMPDIR) is where the game runs.
parent="$(mktemp -d "${TMPDIR:-/tmp}/corvane-release.XXXXXX")"
export TMPDIR="$parent/Corvane Games"
mkdir "$TMPDIR"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
gamebed_begin release "$build" drawplex.dll
trap 'gamebed_end; [ "${gamebed_done:-}" != yes ] || rm -rf "$parent"' EXIT

# The build's copy of the game gives way to the archive's files.
rm -f "$run"/*.exe "$run"/*.dll "$run/data.blb"
bash "$source_dir/scripts/release" --from "$build" --to "$parent/made" >"$run/release.log" 2>&1 ||
    fail "scripts/release: $(cat "$run/release.log")"
unzip -q -j "$parent/made/corvane-win32.zip" -d "$run" || fail "cannot unpack the archive"
rm -rf "$parent/made"
unset WINEPATH

start -window -software
wait_for_menu
quit_from_main_menu
finished
gamebed_passed
echo "release started from \"$run\": passed in $((SECONDS - started)) s"
