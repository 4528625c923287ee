#!/usr/bin/env bash
# What a still screen costs in a real window: the game opened on the menu or on an untouched
# game under a virtual X display, left alone, and its CPU time read from /proc (user plus
# system, all threads and each thread) over a window of seconds, with the frames it redrew
# (whole and in part) from its own TESSEL_FRAME_STATS lines.
# Usage: bench/IdleWindowCpu.sh [menu|game (game)] [SECONDS (20)] [TESSEL (build/app/tessel)]
# With SOUND=off the data folder starts with the sound switched off (by the menu's toggle, in
# a headless run before), as a player who muted the game finds it.
# Pin it to a few cores on a shared machine: taskset -c 10-12 bench/IdleWindowCpu.sh game
set -euo pipefail
cd "$(dirname "$0")/.."

screen=${1:-game}
seconds=${2:-20}
tessel=$(realpath "${3:-build/app/tessel}")
case "$screen" in
    menu) open=() ;;
    game) open=(--game single) ;;
    *) echo "usage: $0 [menu|game] [SECONDS] [TESSEL]" >&2; exit 2 ;;
esac
command -v xvfb-run > /dev/null || { echo "xvfb-run is missing (tools/deps.sh installs it)" >&2; exit 1; }

work=$(mktemp -d /tmp/tessel-idle.XXXXXX)
trap 'rm -rf "$work"' EXIT
if [ "${SOUND:-on}" = off ]; then
    printf 'press name=menu sound\nwait 0.5\n' > "$work/mute.txt"
    "$tessel" --headless --lang en --platform splash=0 --data-dir "$work/data" \
        --script "$work/mute.txt" > "$work/mute.log" 2>&1
    grep -q dalfkalkdga1dlenable "$work/data/settings.plist" || { cat "$work/mute.log" >&2; exit 1; }
fi
cat > "$work/inside.sh" << 'INSIDE'
set -euo pipefail
work=$1 seconds=$2 tessel=$3; shift 3
TESSEL_FRAME_STATS=1 "$tessel" --window 450x800 --lang en --platform splash=0 \
    --data-dir "$work/data" "$@" > "$work/log" 2>&1 &
pid=$!
sleep 6  # the first screen settles: its pictures made, its first frames drawn
snap() { for t in /proc/$pid/task/*; do echo "$(basename "$t") $(tr ' ' _ < "$t/comm") $(awk '{print $14 + $15}' "$t/stat")"; done | sort; }
snap > "$work/before"
start=$(date +%s.%N)
sleep "$seconds"
snap > "$work/after"
end=$(date +%s.%N)
kill -TERM "$pid"
wait "$pid" || true
ticks=$(getconf CLK_TCK)
join "$work/before" "$work/after" | awk -v t="$ticks" -v a="$start" -v b="$end" '
    BEGIN { s = b - a }
    { d = ($5 - $3) / t; total += d; if (d > 0) printf "  %-16s %5.2f %% of a core\n", $2, 100 * d / s }
    END { printf "all threads        %5.2f %% of a core over %.1f s\n", 100 * total / s, s }'
grep "frames:" "$work/log" | tail -n 3 || true
INSIDE
xvfb-run -a -s '-screen 0 800x1400x24' bash "$work/inside.sh" "$work" "$seconds" "$tessel" "${open[@]}"
