#!/usr/bin/env bash
# A real window resized and made fullscreen: tessel opens as a 450 x 800 window on a
# 1920 x 1080 virtual screen with a window manager; dragged to 1280 x 800 and then filled by
# F11, the photographs taken from outside show the wide layout as the headless runner draws
# it at those sizes (the board on the left under a bar across the width), not the portrait
# screen letterboxed.
# Usage: fullscreen-test.sh TESSEL_BINARY. Exit 77 (skipped) when the X tools are missing.
set -euo pipefail
tessel="$1"
for tool in xvfb-run xdotool import convert openbox; do
    command -v "$tool" >/dev/null || { echo "fullscreen test: $tool is missing (tools/deps.sh)"; exit 77; }
done
work="$(mktemp -d /tmp/tessel-fullscreen-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# What the screen should look like: the same game headless at the screen's size.
printf 'wait 1\nshot expected.png\nwindow 1280 800\nshot resized.png\n' > "$work/expected.txt"
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$tessel" --headless --lang en \
    --game double --window 1920x1080 --data-dir "$work/expected-data" --script "$work/expected.txt")

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
work="$1"; tessel="$2"
openbox --sm-disable > "$work/openbox.log" 2>&1 &
wm=$!
sleep 1
"$tessel" --lang en --game double --data-dir "$work/data" --window 450x800 \
    > "$work/tessel.log" 2>&1 &
pid=$!
wid="$(timeout 20 xdotool search --sync --name '^Tessel$' | head -1)"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "before $WIDTH $HEIGHT" > "$work/geometry"
xdotool windowsize --sync "$wid" 1280 800
sleep 1
import -window "$wid" "$work/window.png"
xdotool windowactivate --sync "$wid" key F11
sleep 2
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "after $WIDTH $HEIGHT $X $Y" >> "$work/geometry"
import -window root "$work/shot.png"
kill "$pid"
wait "$pid" || true
kill "$wm" || true
INSIDE
xvfb-run -a -s '-screen 0 1920x1080x24' bash "$work/inside.sh" "$work" "$tessel"

fail=0
read -r _ bw bh < <(grep '^before' "$work/geometry")
read -r _ aw ah ax ay < <(grep '^after' "$work/geometry")
echo "fullscreen test: window ${bw}x${bh}, after F11 ${aw}x${ah} at $ax,$ay"
if [[ "$aw" != 1920 || "$ah" != 1080 || "$ax" != 0 || "$ay" != 0 ]]; then
    echo "fullscreen test: F11 did not fill the screen"
    fail=1
fi
# A photograph against the headless picture: the mean difference of grey levels, 0 to 1
# (the window's renderer smooths edges where the software one does not, and the clock runs).
compare_shots() {  # what, photograph, headless picture
    local diff
    diff="$(convert "$2" "$3" -compose difference -composite -colorspace Gray \
        -format '%[fx:mean]' info: 2>&1)" || diff=1
    echo "fullscreen test: $1: mean difference from the headless picture $diff"
    if ! awk -v d="$diff" 'BEGIN { exit !(d < 0.04) }'; then
        echo "fullscreen test: $1 does not show the wide layout"
        fail=1
    fi
}
compare_shots "the window resized to 1280 x 800" "$work/window.png" "$work/resized.png"
compare_shots "the screen after F11" "$work/shot.png" "$work/expected.png"
if [[ -n "${TESSEL_FULLSCREEN_SHOT:-}" ]]; then cp "$work/shot.png" "$TESSEL_FULLSCREEN_SHOT"; fi
if ((fail)); then
    cp "$work/shot.png" /tmp/tessel-fullscreen-failure.png
    cp "$work/expected.png" /tmp/tessel-fullscreen-expected.png
    echo "fullscreen test: the photograph is kept in /tmp/tessel-fullscreen-failure.png"
    cat "$work/tessel.log"
fi
exit "$fail"
