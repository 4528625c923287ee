#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype,
# harfbuzz, fribidi, pugixml) from Debian's source packages with emcc, static and threaded,
# into a cache outside the repository keyed by this recipe; prints the cache folder on stdout.
# A second run with the same recipe and sources only prints the folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${TESSEL_WEB_JOBS:-$(nproc)}
((jobs > 8)) && jobs=8

say() { printf 'web-deps: %s\n' "$*" >&2; }

# Debian packages the browser build needs on the build machine.
packages=(emscripten node-acorn dpkg-dev cmake ninja-build python3 brotli)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
src_list=/etc/apt/sources.list.d/tessel-web-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ "$(id -u)" != 0 ]; then
        say "no deb-src entry for apt and not root: add one (see $0) and run again"
        exit 1
    fi
    say "adding a deb-src entry ($src_list)"
    # The same archive and suites as the machine's binary entries.
    suites=$(. /etc/os-release && echo "$VERSION_CODENAME $VERSION_CODENAME-updates")
    cat >"$src_list" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    need_update=1
fi
if ((${#missing[@]})) || ((need_update)); then
    if [ "$(id -u)" != 0 ]; then
        say "missing Debian packages (${missing[*]}) and not root: install them and run again"
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    # Only the cache folder goes to standard output; apt's messages go to standard error.
    apt-get update -qq >&2
    if ((${#missing[@]})); then
        say "installing ${missing[*]}"
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    fi
fi
# emcc's environment needs emscripten installed (its cache is copied from the package).
# shellcheck source=tools/web/env.sh
source "$here/env.sh"

sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz fribidi pugixml)
# What the build depends on: this recipe, the toolchain's version and the exact source
# versions apt would fetch (a Debian security update changes the key).
uris=$(apt-get source --print-uris -qq "${sources[@]}" 2>/dev/null | awk '/\.dsc/ {print $2}')
if [ -z "$uris" ]; then
    say "apt-get source finds no sources: is the deb-src entry read (apt-get update)?"
    exit 1
fi
key=$({
    cat "$0" "$here/env.sh"
    emcc --version | sed -n 1p
    echo "$uris"
} | sha256sum | cut -c1-16)
root="${TESSEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessel-web}"
out="$root/$key"
if [ -f "$out/done" ]; then
    echo "$out"
    exit 0
fi
# One builder per recipe: a second run (another checkout, a parallel CI job) waits for the
# first and then uses its folder instead of building over it.
mkdir -p "$root"
exec 9>"$root/$key.lock"
if ! flock -n 9; then
    say "another build of recipe $key is running; waiting for it"
    flock 9
fi
if [ -f "$out/done" ]; then
    echo "$out"
    exit 0
fi

say "building into $out (recipe $key)"
start=$(date +%s)
# Built in place (the libraries' package files record the folder); "done" marks it whole.
rm -rf "$out"
mkdir -p "$out/src" "$out/prefix"
prefix="$out/prefix"
log="$out/build.log"
cd "$out/src"
apt-get source -qq "${sources[@]}" >>"$log" 2>&1 || {
    say "apt-get source failed; see $log"
    exit 1
}

cflags="-O2 -pthread"
cm() {
    local src=$1
    shift
    emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" "$@" >>"$log" 2>&1 &&
        cmake --build "$src/build-web" -j"$jobs" >>"$log" 2>&1 &&
        cmake --install "$src/build-web" >>"$log" 2>&1 || {
        say "building $src failed; the end of $log:"
        tail -n 30 "$log" >&2
        exit 1
    }
    say "built $src ($(($(date +%s) - start)) s)"
}
# An autotools package (its generated configure and tables ship in the source): only the
# library, its headers and its package file. Its config.sub predates emscripten's name for
# itself, so the host is given as plain wasm32, which still makes it a cross build.
ac() {
    local src=$1
    shift
    (cd "$src" &&
        emconfigure ./configure --host=wasm32-unknown-none --prefix="$prefix" --enable-static \
            --disable-shared CFLAGS="$cflags" "$@" &&
        emmake make -C lib -j"$jobs" && emmake make -C lib install &&
        make install-pkgconfigDATA) >>"$log" 2>&1 || {
        say "building $src failed; the end of $log:"
        tail -n 30 "$log" >&2
        exit 1
    }
    say "built $src ($(($(date +%s) - start)) s)"
}
dir() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

cm "$(dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
# The browser's audio and threads; no joystick, haptic or sensor backends.
cm "$(dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON \
    -DSDL_PTHREADS=ON
cm "$(dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cm "$(dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
ac "$(dir fribidi)"
cm "$(dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# PNG and JPEG through the bundled stb loader, PNG saving through the bundled miniz.
cm "$(dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF
# WAV and MP3 (the bundled dr_mp3), nothing that needs another library.
cm "$(dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON

took=$(($(date +%s) - start))
echo "$took" >"$out/seconds"
rm -rf "$out/src"
touch "$out/done"
say "done in $took s"
echo "$out"
