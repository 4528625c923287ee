#!/usr/bin/env bash
# The real window path: tessel in a virtual X display with a fresh data folder, clicked by
# real pointer events (menu -> two players -> three stones), photographed from outside the
# program, and the photograph's pixels checked at the cells the clicks aimed at.
# Usage: window-test.sh TESSEL_BINARY. Exit 77 (skipped) when the X tools are missing.
set -euo pipefail
tessel="$1"
for tool in xvfb-run xdotool import convert python3; do
    command -v "$tool" >/dev/null || { echo "window test: $tool is missing (tools/deps.sh)"; exit 77; }
done
work="$(mktemp -d /tmp/tessel-window-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Where to click, from the layout itself: a headless run dumps the menu and the game screen
# in design units; the window shows the same layout at 450 x 800 pixels.
cat > "$work/layout.txt" <<'SCRIPT'
wait 0.3
dump menu.json
press name=menu double
wait 0.5
dump game.json
SCRIPT
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$tessel" --headless --lang en \
    --platform splash=0 --data-dir "$work/layout-data" --script "$work/layout.txt")
python3 - "$work" > "$work/points" <<'PY'
import json, sys
work = sys.argv[1]
def find(node, key, value):
    if node.get(key) == value:
        return node
    for child in node.get("children", []):
        found = find(child, key, value)
        if found:
            return found
menu = json.load(open(work + "/menu.json"))
game = json.load(open(work + "/game.json"))
vw, vh = menu["visibleSize"]
scale = min(450 / vw, 800 / vh)
def pixel(x, y):  # design units, origin bottom-left -> window pixels from the top-left
    return round(x * scale + (450 - vw * scale) / 2), round((vh - y) * scale + (800 - vh * scale) / 2)
box = find(menu["scene"], "name", "menu double")["box"]
print("double %d %d" % pixel(box[0] + box[2] / 2, box[1] + box[3] / 2))
gx, gy, gw, gh = find(game["scene"], "frame", "game_grid.png")["box"]
def cell(x, y):  # crossing (x, y), y from the top, on the board picture
    return pixel(gx + gw * (0.093 + 0.068 * x), gy + gh * (0.907 - 0.068 * y))
for name, (x, y) in [("black1", (6, 6)), ("white", (8, 4)), ("black2", (3, 9)), ("empty", (10, 10))]:
    print(name + " %d %d" % cell(x, y))
PY
point() { awk -v n="$1" '$1 == n { print $2, $3 }' "$work/points"; }

cat > "$work/inside.sh" <<'INSIDE'
set -euo pipefail
work="$1"; tessel="$2"
point() { awk -v n="$1" '$1 == n { print $2, $3 }' "$work/points"; }
"$tessel" --lang en --platform splash=0 --data-dir "$work/data" --window 450x800 \
    > "$work/tessel.log" 2>&1 &
pid=$!
wid="$(timeout 20 xdotool search --sync --name '^Tessel$' | head -1)"
eval "$(xdotool getwindowgeometry --shell "$wid")"
click() {
    read -r px py <<< "$(point "$1")"
    xdotool mousemove $((X + px)) $((Y + py)) click 1
    sleep "$2"
}
# The menu is clicked once it is at rest: two photographs of the window 0.3 s apart agree.
# A fixed pause was not enough on a loaded machine without a shader cache, where the first
# frames are slow and the click met the buttons still coming in.
settle() {
    local i
    for i in $(seq 60); do
        import -window "$wid" "$work/settle-a.png"
        sleep 0.3
        import -window "$wid" "$work/settle-b.png"
        [ "$(compare -metric AE "$work/settle-a.png" "$work/settle-b.png" null: 2>&1)" = 0 ] && return 0
    done
    echo "window test: the menu never came to rest" >&2
}
sleep 1
settle
click double 1.5
click black1 0.6
click white 0.6
click black2 1.0
import -window root "$work/shot.png"
kill "$pid"
wait "$pid" || true
echo "$X $Y" > "$work/origin"
INSIDE
xvfb-run -a -s '-screen 0 800x1400x24' bash "$work/inside.sh" "$work" "$tessel"

read -r ox oy < "$work/origin"
# The brightness (0-255) of the photograph around a crossing: the mean of a 9 x 9 square.
brightness() {
    read -r px py <<< "$(point "$1")"
    convert "$work/shot.png" -crop 9x9+$((ox + px - 4))+$((oy + py - 4)) -colorspace Gray \
        -format '%[fx:int(255*mean)]' info:
}
fail=0
check() {  # name, low, high
    local b
    b="$(brightness "$1")"
    if ((b < $2 || b > $3)); then
        echo "window test: $1 has brightness $b, expected $2..$3"
        fail=1
    else
        echo "window test: $1 brightness $b"
    fi
}
check black1 0 80
check white 200 255
check black2 0 80
# An empty crossing shows the board's wood, neither black nor white.
check empty 81 199
# TESSEL_WINDOW_SHOT=FILE keeps the photograph for a person to look at.
if [[ -n "${TESSEL_WINDOW_SHOT:-}" ]]; then cp "$work/shot.png" "$TESSEL_WINDOW_SHOT"; fi
if ((fail)); then
    cp "$work/shot.png" /tmp/tessel-window-failure.png
    echo "window test: the photograph is kept in /tmp/tessel-window-failure.png"
    cat "$work/tessel.log"
fi
exit "$fail"
