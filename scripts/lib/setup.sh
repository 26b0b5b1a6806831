#!/usr/bin/env bash
# Installs what building and testing Corvane needs on a Debian machine.
# Quick when everything is already present: it asks dpkg first and only
# runs apt-get when a package is missing.
set -euo pipefail

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
    g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32 libz-mingw-w64-dev
    wine wine32:i386 xvfb xdotool imagemagick x11-utils
    # Wine's Direct3D and OpenGL run on 32-bit Mesa (llvmpipe).
    libgl1:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
    fi
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
