# The Wine test bed, sourced by wine-run, scripts/test and scripts/play.
#
# Wine runs in a private prefix inside the Windows build tree, made once by
# wineboot with the crash dialog switched off. Programs run in a session of
# their own, so that a run that hangs is ended together with every process it
# started, and with nothing else: Wine's shared services (wineserver,
# services.exe, ...) each start their own session, and the desktop process
# (explorer.exe) runs in the session of the bed's keeper (winebed_start_wine).

winebed_build_dir() {
    # The Windows build tree that holds PATH, found by its CMakeCache.txt.
    local dir
    dir="$(cd "$1" && pwd)"
    while [ "$dir" != / ]; do
        if [ -f "$dir/CMakeCache.txt" ]; then
            echo "$dir"
            return 0
        fi
        dir="$(dirname "$dir")"
    done
    return 1
}

winebed_windows_path() {
    # Wine's drive Z: is the Unix root.
    local path="$1"
    echo "Z:${path//\//\\}"
}

winebed_env() {
    # Exports Wine's environment for the Windows build tree $1, in
    # WINEBED_WINE the command that starts a Windows program, and in
    # WINEBED_DESKTOP_WINE the one that starts Wine's desktop process
    # (explorer /desktop=...).
    export WINEPREFIX="${CORVANE_WINEPREFIX:-$1/wineprefix}"
    # No Mono or Gecko installer dialogs on a new prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEDEBUG="${CORVANE_WINEDEBUG:--all}"
    # Mesa writes its shader cache from a thread of the lowest priority
    # (disk$0), and its exit handler waits for that thread after Wine's
    # server has counted the program's last thread gone. On a busy machine
    # such a thread waits half a second and more for a processor, and the
    # server kills a program still there 0.48 s after that point: exit code
    # 137 after a run that passed. Without the cache there is no such thread.
    export MESA_SHADER_CACHE_DISABLE="${MESA_SHADER_CACHE_DISABLE:-true}"
    if winebed_emulated; then
        # Under qemu-i386 Wine's PulseAudio driver corrupts the memory of the
        # program it plays for (stack smashing, crashes in DirectSound's first
        # sound): there is no sound device there, and the game stays silent.
        WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winepulse.drv=d"
        # qemu-i386 7.2 offers AVX2, and Mesa's llvmpipe then samples
        # textures with vpgatherdd. On a 32-bit colour buffer (an X display
        # of depth 24) glowplex's first bridge frame faults inside such a
        # gather in a rasterizer thread, at an address 16 MB below the
        # texture, though the gather's indices in the saved registers lie
        # inside it; Wine's handler then faults too (%gs 0), and qemu ends
        # the program with signal 11. Without AVX2 llvmpipe fetches texels
        # one by one and the game plays.
        export QEMU_CPU="${QEMU_CPU:-max,-avx2}"
    fi
    WINEBED_WINE="$(winebed_loader "$1")" || return 1
    export WINEBED_WINE
    # Under qemu-i386 a virtual desktop started by the 32-bit loader is an
    # emulated 32-bit explorer, which now and then fails while it starts
    # the program: its main thread goes on with the TEB of the thread it
    # created last (both wait on that thread's server pipe, on its stack),
    # and explorer hangs, or faults with no trap number ("segv_handler Got
    # unexpected trap -1") and dies with the desktop, leaving the program
    # without one. The 64-bit explorer runs natively, as the default
    # desktop's does, and starts the program through the same 32-bit loader.
    WINEBED_DESKTOP_WINE="$WINEBED_WINE"
    ! winebed_emulated || WINEBED_DESKTOP_WINE="${WINEBED_WINE}64"
    export WINEBED_DESKTOP_WINE
}

winebed_emulated() {
    # True where the kernel hands 32-bit programs to qemu-i386 (setup.sh
    # registers it on kernels that cannot run them).
    grep -qs '^enabled' /proc/sys/fs/binfmt_misc/qemu-i386
}

winebed_loader() {
    # Prints the command that starts Wine for the build tree $1: plain "wine"
    # where 32-bit code runs natively. Under qemu-i386 it is a copy of Wine's
    # loader beside a relocated preloader (see relocate-preloader), in a tree
    # that mirrors the system's, since Wine finds its libraries and data
    # relative to its loader. Made once per build tree.
    if ! winebed_emulated; then
        echo wine
        return 0
    fi
    local tree="$1/wine-loader"
    if [ ! -x "$tree/lib/wine/wine" ]; then
        local draft entry
        draft="$(mktemp -d "$1/wine-loader.XXXXXX")"
        mkdir -p "$draft/lib/wine"
        for entry in /usr/lib/wine/*; do
            ln -s "$entry" "$draft/lib/wine/"
        done
        rm "$draft/lib/wine/wine" "$draft/lib/wine/wine-preloader"
        cp /usr/lib/wine/wine "$draft/lib/wine/wine"
        "$(dirname "${BASH_SOURCE[0]}")/relocate-preloader" /usr/lib/wine/wine-preloader \
            "$draft/lib/wine/wine-preloader" || { rm -rf "$draft"; return 1; }
        chmod +x "$draft/lib/wine/wine-preloader"
        ln -s /usr/lib/i386-linux-gnu "$draft/lib/i386-linux-gnu"
        ln -s /usr/share "$draft/share"
        ln -s /usr/bin "$draft/bin"
        winebed_loader_64 "$draft" || { rm -rf "$draft"; return 1; }
        # Tests that start together may both make one; the first to land wins.
        mv -T "$draft" "$tree" 2>/dev/null || rm -rf "$draft"
    fi
    # A tree made before it held the 64-bit loader gets it now.
    [ ! -L "$tree/lib/wine/wine64-preloader" ] || winebed_loader_64 "$tree" || return 1
    echo "$tree/lib/wine/wine"
}

winebed_loader_64() {
    # Puts copies of Wine's 64-bit loader and preloader into the loader tree
    # $1. A 64-bit Wine process starts 32-bit programs with the 32-bit loader
    # beside its own executable, the preloader, whose links Wine resolves:
    # linked to the system's, a 64-bit process (the desktop, a service)
    # would start them with the stock preloader, and Mesa would not load.
    # Each file lands by a rename, so tests that use the tree meanwhile see
    # the old file or the new one.
    local dir="$1/lib/wine" name
    ln -s /usr/lib/x86_64-linux-gnu "$1/lib/x86_64-linux-gnu" 2>/dev/null || [ -e "$1/lib/x86_64-linux-gnu" ] || return 1
    for name in wine64 wine64-preloader; do
        cp /usr/lib/wine/$name "$dir/.$name.$$" && mv -f "$dir/.$name.$$" "$dir/$name" || return 1
    done
}

winebed_session_members() {
    # Every live process in the session led by $1 (zombies have already
    # ended; Wine's double fork leaves some for init to reap).
    local stat line fields
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        # The fields after the command name: state, ppid, pgrp, session, ...
        fields=(${line##*) })
        if [ "${fields[3]}" = "$1" ] && [ "${fields[0]}" != Z ]; then
            stat="${stat#/proc/}"
            echo "${stat%/stat}"
        fi
    done
}

winebed_end_session() {
    # Ends the processes of the session led by $1, by their ids: a polite
    # TERM first, KILL for those still there after three seconds. Prints the
    # ids it ended.
    local pids deadline
    pids="$(winebed_session_members "$1")"
    [ -n "$pids" ] || return 0
    kill -TERM $pids 2>/dev/null || true
    deadline=$((${EPOCHREALTIME/./} + 3000000))
    while [ -n "$(winebed_session_members "$1")" ] && [ "${EPOCHREALTIME/./}" -lt "$deadline" ]; do
        sleep 0.1
    done
    local left
    left="$(winebed_session_members "$1")"
    [ -z "$left" ] || kill -KILL $left 2>/dev/null || true
    echo $pids
}

winebed_run() {
    # winebed_run SECONDS COMMAND...: runs COMMAND in a session of its own and
    # returns its exit code. After SECONDS the session is ended and the code is
    # 124. Processes that the command leaves behind are ended as well.
    local limit="$1"
    shift
    local flag
    flag="$(mktemp)"
    setsid "$@" &
    local leader=$!
    (
        trap 'kill $sleeper 2>/dev/null; exit 0' TERM
        sleep "$limit" &
        sleeper=$!
        wait $sleeper
        # From here on the session is ended whatever happens to the leader.
        trap '' TERM
        echo timeout >"$flag"
        winebed_end_session "$leader" >"$flag.pids"
    ) &
    local watchdog=$!
    local saved_traps
    saved_traps="$(trap -p TERM INT HUP)"
    trap 'winebed_end_session "$leader" >/dev/null; kill $watchdog 2>/dev/null; rm -f "$flag" "$flag.pids"; exit 143' TERM INT HUP
    local code=0
    wait "$leader" || code=$?
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    trap - TERM INT HUP
    eval "$saved_traps"
    if [ -s "$flag" ]; then
        echo "wine-bed: $1 still running after $limit s; ended processes $(cat "$flag.pids")" >&2
        code=124
    else
        local leftover
        leftover="$(winebed_end_session "$leader")"
        [ -z "$leftover" ] || echo "wine-bed: $1 left processes behind; ended $leftover" >&2
    fi
    rm -f "$flag" "$flag.pids"
    return $code
}

winebed_prefix() {
    # Makes the prefix once. Several tests may start at the same moment: the
    # first makes it under the lock, the others wait for it.
    mkdir -p "$(dirname "$WINEPREFIX")"
    local lock
    exec {lock}>"$WINEPREFIX.lock"
    flock "$lock"
    if [ ! -e "$WINEPREFIX/.corvane-ready" ]; then
        echo "wine-bed: making the Wine prefix $WINEPREFIX" >&2
        rm -rf "$WINEPREFIX"
        # Wine's services outlive the commands that start them: they must not
        # inherit the lock, or a service left over would hold it for good.
        winebed_run 600 "$WINEBED_WINE" wineboot --init >/dev/null 2>&1 {lock}>&- &&
            winebed_run 120 "$WINEBED_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 {lock}>&- &&
            # The registry reaches its files when the server ends.
            winebed_run 120 wineserver -w {lock}>&- &&
            touch "$WINEPREFIX/.corvane-ready" ||
            { echo "wine-bed: could not make the Wine prefix $WINEPREFIX" >&2; exec {lock}>&-; return 1; }
    fi
    exec {lock}>&-
}

winebed_start_wine() {
    # Starts Wine for the whole run: its server, its services and the desktop
    # process, all detached from the caller's output. A test that started them
    # itself would hand them its output pipe, and as they outlive it, CTest
    # would wait for that pipe until the test's time ran out. A keeper (a
    # command prompt waiting for input that never comes) holds them up until
    # winebed_stop_wine ends its session. Sets WINEBED_KEEPER. Needs DISPLAY
    # and the prefix.
    # rundll32 makes a window, so it needs the desktop process and starts it,
    # often in rundll32's own session. That must be the keeper's: ended with
    # a session of rundll32's own, the desktop process takes its X windows
    # along, Wine's desktop window stays with the id of its pointer-clip
    # window, and the next program whose full-screen window lets the pointer
    # go unmaps that id: BadWindow, which ends the program, or another
    # client's window that took the id.
    local ready
    ready="$(mktemp)"
    setsid bash -c '(sleep infinity | exec "$WINEBED_WINE" cmd.exe /q /k) &
        "$WINEBED_WINE" rundll32.exe user32.dll,GetDesktopWindow && echo started >"$1"
        wait' winebed-keeper "$ready" </dev/null >/dev/null 2>&1 &
    WINEBED_KEEPER=$!
    local deadline=$((SECONDS + 120))
    while [ ! -s "$ready" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$WINEBED_KEEPER" 2>/dev/null; do
        sleep 0.2
    done
    [ -s "$ready" ] || echo "wine-bed: Wine's desktop process did not start" >&2
    rm -f "$ready"
}

winebed_stop_wine() {
    # Ends the keeper's session (the keeper and the desktop process), by
    # their ids. Once the last program has ended, Wine's server ends its
    # services, then itself.
    [ -n "${WINEBED_KEEPER:-}" ] || return 0
    winebed_end_session "$WINEBED_KEEPER" >/dev/null
    wait "$WINEBED_KEEPER" 2>/dev/null || true
    WINEBED_KEEPER=
}

winebed_own_bed() {
    # winebed_own_bed DIR [DEPTH]: a display (at depth 16 unless told
    # otherwise) and a Wine server of the caller's own, so that tests which
    # take screenshots or drive the pointer can run side by side.
    # A Wine server stays bound to the display it started on and serves one
    # prefix, so the prefix (made by winebed_prefix) is copied into DIR: hard
    # links for Windows' own files, which Wine only reads, and real copies of
    # what it writes (the registry, the users' and programs' data). Exports
    # DISPLAY and WINEPREFIX; winebed_end_own_bed undoes it.
    local shared="$WINEPREFIX" own="$1/wineprefix" part
    winebed_start_xvfb "${2:-16}" || return 1
    cp -al "$shared" "$own" || return 1
    for part in system.reg user.reg userdef.reg drive_c/users drive_c/ProgramData; do
        [ ! -e "$shared/$part" ] || { rm -rf "${own:?}/$part" && cp -a "$shared/$part" "$own/$part"; } || return 1
    done
    export WINEPREFIX="$own"
    winebed_start_wine
}

winebed_end_own_bed() {
    # Ends the own bed's Wine server (it serves only this prefix) and display.
    winebed_stop_wine
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    winebed_stop_xvfb
}

winebed_start_xvfb() {
    # winebed_start_xvfb [DEPTH]: starts Xvfb, at depth 16 unless told
    # otherwise (DirectDraw then sees the 5-6-5 desktop the drivers expect),
    # and exports DISPLAY. Sets WINEBED_XVFB_PID. Xvfb picks
    # the display number itself and writes it out once it listens: runs that
    # start together then never share a number.
    local number_file n
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "1024x768x${1:-16}" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    WINEBED_XVFB_PID=$!
    for _ in $(seq 100); do
        read -r n <"$number_file" 2>/dev/null
        if [ -n "${n:-}" ]; then
            rm -f "$number_file"
            export DISPLAY=":$n"
            return 0
        fi
        kill -0 "$WINEBED_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    kill "$WINEBED_XVFB_PID" 2>/dev/null || true
    wait "$WINEBED_XVFB_PID" 2>/dev/null || true
    WINEBED_XVFB_PID=
    echo "wine-bed: Xvfb did not start" >&2
    return 1
}

winebed_stop_xvfb() {
    [ -n "${WINEBED_XVFB_PID:-}" ] || return 0
    kill "$WINEBED_XVFB_PID" 2>/dev/null || true
    wait "$WINEBED_XVFB_PID" 2>/dev/null || true
    WINEBED_XVFB_PID=
}

winebed_start_sound() {
    # A PulseAudio server with a null sink, private to this run, so that
    # DirectSound finds a device under Wine and what is played can be recorded
    # from "null.monitor" (parec -d null.monitor). Exports XDG_RUNTIME_DIR and
    # PULSE_SERVER. Sets WINEBED_PULSE_DIR. Without pulseaudio, or under
    # qemu-i386 (see winebed_env), sound stays off.
    command -v pulseaudio >/dev/null || return 0
    winebed_emulated && return 0
    WINEBED_PULSE_DIR="$(mktemp -d /tmp/corvane-pulse.XXXXXX)"
    chmod 700 "$WINEBED_PULSE_DIR"
    export XDG_RUNTIME_DIR="$WINEBED_PULSE_DIR"
    export PULSE_SERVER="unix:$WINEBED_PULSE_DIR/pulse/native"
    if ! pulseaudio -D --exit-idle-time=-1 --disallow-exit --load=module-null-sink \
        --log-target=file:"$WINEBED_PULSE_DIR/pulse.log" 2>/dev/null; then
        echo "wine-bed: PulseAudio did not start; sounds stay silent" >&2
        return 0
    fi
}

winebed_stop_sound() {
    [ -n "${WINEBED_PULSE_DIR:-}" ] || return 0
    local pid
    pid="$(cat "$WINEBED_PULSE_DIR/pulse/pid" 2>/dev/null || true)"
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then
        # It writes into its folder until it has gone.
        for _ in $(seq 30); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -rf "$WINEBED_PULSE_DIR"
    WINEBED_PULSE_DIR=
}
