#!/usr/bin/env bash
# reproducible.sh SOURCE BUILD
#
# Makes the release twice from the Windows build tree BUILD without building:
# once from BUILD into one folder, once, a second later, from a copy of the
# game folder whose files carry another time, into a folder whose path has
# a space. The two archives must be the same bytes. The archive must then
# hold exactly the player's files, which a standard unzip reads without
# error; the binaries must carry no debugging sections and need no DLL
# beyond the folder's own and the system's.
set -uo pipefail

source_dir="$(cd "$1" && pwd)" build="$(cd "$2" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../lib/gamebed.sh
source "$here/../lib/gamebed.sh"
run_folder release_reproducible "${TMPDIR:-/tmp}"
work="$run"

release() {
    bash "$source_dir/scripts/release" --from "$1" --to "$2" >"$work/release.log" 2>&1 ||
        fail "scripts/release --from $1 --to $2: $(cat "$work/release.log")"
}

started=$SECONDS
release "$build" "$work/first"
mkdir -p "$work/tree/game"
cp "$build"/game/*.exe "$build"/game/*.dll "$build/game/data.blb" "$work/tree/game/"
touch -d '2001-02-03 04:05:06' "$work/tree/game"/*
# Anything the clock writes into the output would now differ.
sleep 1
release "$work/tree" "$work/second try"
cmp "$work/first/corvane-win32.zip" "$work/second try/corvane-win32.zip" || {
    python3 -m corvane_e2e.zip_entries "$work/first/corvane-win32.zip" "$work/second try/corvane-win32.zip"
    fail "the two archives differ"
}

zip="$work/first/corvane-win32.zip"
unzip -tq "$zip" >"$work/unzip.log" 2>&1 || fail "unzip -t: $(cat "$work/unzip.log")"
expected="corvane-win32/README.txt
corvane-win32/corvane.exe
corvane-win32/data.blb
corvane-win32/drawplex.dll
corvane-win32/fxplex.dll
corvane-win32/glide2x.dll
corvane-win32/glowplex.dll
corvane-win32/libgcc_s_dw2-1.dll
corvane-win32/libstdc++-6.dll
corvane-win32/libwinpthread-1.dll"
entries="$(unzip -Z1 "$zip")"
[ "$entries" = "$expected" ] || fail "the archive holds:
$entries"

mkdir "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked" || fail "unzip failed"
folder="$work/unpacked/corvane-win32"
cmp "$folder/data.blb" "$build/game/data.blb" || fail "data.blb is not the build's"
# Players read README.txt in any Windows editor: plain ASCII, every line
# ended by CR LF, and it tells them how to play.
readme="$folder/README.txt"
not_crlf="$(LC_ALL=C grep -naxv $'[ -~]*\r' "$readme")"
[ -z "$not_crlf" ] || fail "README.txt has lines that are not ASCII ended by CR LF: $not_crlf"
[ "$(tail -c 1 "$readme" | od -An -tx1)" = " 0a" ] || fail "README.txt's last line has no CR LF"
grep -qx $'How to play\r' "$readme" || fail "README.txt has no section How to play"
system_dlls=" kernel32.dll user32.dll gdi32.dll msvcrt.dll winmm.dll ddraw.dll dinput.dll dsound.dll opengl32.dll glu32.dll "
for binary in "$folder"/*.exe "$folder"/*.dll; do
    name="$(basename "$binary")"
    headers="$(TZ=UTC0 i686-w64-mingw32-objdump -h -p "$binary")" || fail "$name is no PE file"
    ! grep -q ' \.debug_' <<<"$headers" || fail "$name keeps debugging sections"
    grep -q 'Time/Date.*1970' <<<"$headers" || fail "$name has a link time: $(grep Time/Date <<<"$headers")"
    for dll in $(awk '/DLL Name:/ { print $3 }' <<<"$headers"); do
        [ -f "$folder/$dll" ] || [[ "$system_dlls" == *" ${dll,,} "* ]] ||
            fail "$name needs $dll, which is neither in the folder nor a system DLL"
    done
done

gamebed_done=yes
echo "release reproducible: passed in $((SECONDS - started)) s"
