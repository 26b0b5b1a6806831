#!/usr/bin/env bash
# Installs what building and testing Corvane needs on a Debian machine.
# Quick when everything is already present: it asks dpkg first and only
# runs apt-get (after one apt-get update) when a package is missing.
# Runs as root, or through sudo otherwise.
set -euo pipefail

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
    g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32 libz-mingw-w64-dev
    # 32-bit Wine runs the product. The 64-bit half runs Wine's own services
    # natively; the preloaders reserve the address space before the loader
    # starts (without them a 32-bit Wine start takes minutes when 32-bit code
    # is emulated, see below).
    wine wine64 wine32:i386 wine32-preloader:i386 wine64-preloader
    xvfb xdotool imagemagick x11-utils
    # Wine's Direct3D and OpenGL run on 32-bit Mesa (llvmpipe).
    libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
    # A null sound sink, so that DirectSound finds a device under Wine.
    pulseaudio pulseaudio-utils
    # The player's release: zipped by Python, its test unpacks it with unzip
    # (strip comes with the cross compiler's binutils).
    python3 unzip binutils-mingw-w64-i686
)

updated=no

install_missing() {
    local missing=() p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "setup: installing ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
        updated=no
    fi
    export DEBIAN_FRONTEND=noninteractive
    if [ "$updated" = no ]; then
        as_root apt-get update -q
        updated=yes
    fi
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Some kernels run 64-bit user code only (no IA-32 emulation): every 32-bit
# program, Wine's loader included, fails with "Exec format error". There the
# kernel hands 32-bit programs to QEMU's user-mode emulator through binfmt_misc.
can_run_i386() {
    /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

register_i386_emulator() {
    local binfmt=/proc/sys/fs/binfmt_misc
    install_missing qemu-user-static
    if [ ! -e "$binfmt/register" ]; then
        as_root mount -t binfmt_misc binfmt_misc "$binfmt"
    fi
    if [ ! -e "$binfmt/qemu-i386" ]; then
        # ELF, 32-bit, little-endian, executable or shared object, machine 386.
        # F: the kernel opens the emulator now, so it works in any mount space.
        local rule=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F'
        echo "$rule" | as_root tee "$binfmt/register" >/dev/null
    fi
    if ! can_run_i386; then
        echo "setup: this machine cannot run 32-bit programs, even through qemu-i386" >&2
        exit 1
    fi
    echo "setup: 32-bit programs run through qemu-i386 on this kernel"
}

install_missing "${packages[@]}"
if ! can_run_i386; then
    register_i386_emulator
fi
