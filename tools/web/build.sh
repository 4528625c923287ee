#!/usr/bin/env bash
# Builds the browser version: build-web/app/tessel.html + .js + .wasm + .worker.js + .data
# (each with its .br and .gz beside it), its service worker, manifest, icons and files.json,
# and build-web/app/tessel-ai.js for node. The libraries come from tools/web/deps.sh's cache,
# the cooked resources from a desktop build of the resource cook (build-web-host/).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${TESSEL_WEB_JOBS:-$(nproc)}
((jobs > 8)) && jobs=8

bash tools/deps.sh >&2
# TESSEL_WEB_DEPS names a library folder to use as it is (deps.sh is then not run).
deps=${TESSEL_WEB_DEPS:-$(bash tools/web/deps.sh)}
source tools/web/env.sh

# The resources, cooked on the host exactly as for the desktop game.
cmake -S . -B build-web-host -G Ninja -DTESSEL_BENCH=OFF >/dev/null
cmake --build build-web-host --target tessel_assets -j"$jobs"
# The page's copy of them, its pictures made smaller (a lossy step the desktop does without).
/usr/bin/python3 tools/web/squeeze-pictures.py build-web-host/app build-web-host/web-app \
    build-web-host/assets/work/sound

# A new library folder (a new recipe) means a fresh configuration.
if [ -f build-web/CMakeCache.txt ] && ! grep -qx "TESSEL_WEB_DEPS:PATH=$deps" build-web/CMakeCache.txt; then
    rm -rf build-web
fi
cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/web/toolchain.cmake" \
    -DTESSEL_WEB_DEPS:PATH="$deps" -DTESSEL_WEB_RESOURCES="$PWD/build-web-host/web-app" \
    -DTESSEL_BENCH=OFF >/dev/null
cmake --build build-web --target tessel tessel-ai -j"$jobs"
ls -l build-web/app/tessel.html build-web/app/tessel.js build-web/app/tessel.wasm \
    build-web/app/tessel.data

# Last: the file list and the versioned URLs, then the precompressed forms of every file as
# it will be served (Debian's python3, for its brotli module).
/usr/bin/python3 tools/web/stamp.py build-web/app
/usr/bin/python3 tools/web/compress.py build-web/app
