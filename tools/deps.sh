#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tessel need.
# Does nothing when they are all present; run as root on a fresh machine.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libpugixml-dev libfontconfig-dev libfribidi-dev
    fonts-noto-cjk fonts-noto-core fonts-liberation2
    librsvg2-bin sox libsox-fmt-mp3 lame python3 python3-fonttools python3-brotli optipng pngquant zopfli imagemagick
    xvfb xauth xdotool openbox dpkg-dev desktop-file-utils appstream lintian scdoc groff-base
    man-db bash-completion
    openjdk-17-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "deps: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    # apt's messages go to standard error: callers may read this script's standard output.
    apt-get update -qq >&2
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
