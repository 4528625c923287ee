#!/usr/bin/env bash
# Builds Tessel and starts the game. With no display (neither DISPLAY nor WAYLAND_DISPLAY)
# it says so and plays a short headless demo instead, writing its screenshots to a folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/app/tessel "$@"
fi

shots="${TESSEL_DEMO_DIR:-$PWD/tessel-demo}"
mkdir -p "$shots"
echo "play: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open." >&2
echo "play: running the headless demo instead: menu, settings, a few moves against the computer." >&2
(cd "$shots" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$OLDPWD/build/app/tessel" \
    --headless --seed 1 --platform splash=0 --data-dir "$shots/data" \
    --script "$OLDPWD/tools/demo.txt" "$@")
echo "play: the demo's screenshots are in $shots:" >&2
ls "$shots"/*.png >&2
