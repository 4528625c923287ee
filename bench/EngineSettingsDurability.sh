#!/usr/bin/env bash
# Kills a process with SIGKILL at random moments while it flushes the settings store, then
# checks that the file still loads with one whole generation, old or new. Each writer starts
# as the game does, removing the temporary files earlier kills left; look-alikes that are not
# such leftovers (a live process's, other names) must survive every round.
# Usage: bench/EngineSettingsDurability.sh [ROUNDS (200)] [WORK_DIR (build/durability)]
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-200}
work=${2:-build/durability}
rm -rf "$work" && mkdir -p "$work/store"
program=$work/EngineSettingsDurability
c++ -std=c++17 -O2 -Wall -Wextra -Werror -I. bench/EngineSettingsDurability.cpp \
    engine/io/*.cpp -lpugixml -o "$program"

last=0 failures=0 midFlush=0 advanced=0 removed=0 most=0
# Not ours to remove: this script is alive, "zz" is no hex, and the last has another name.
foreign=("settings.plist.tmp.$$.0.a1b2c3" "settings.plist.tmp.1.0.zz" "notes.txt.tmp.999999.0.a1")
for f in "${foreign[@]}"; do echo keep >"$work/store/$f"; done
leftovers() { compgen -G "$work/store/settings.plist.tmp.*" | grep -v -F -e "tmp.$$." -e ".zz" || true; }
for ((i = 1; i <= rounds; i++)); do
    before=$(leftovers)
    "$program" write "$work/store" &
    pid=$!
    # 1 to 60 ms: a process start plus anything from none to several dozen flushes.
    sleep "0.0$(printf '%02d' $((RANDOM % 60 + 1)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    # A kill between creating the temporary file and its rename leaves it behind; the next
    # writer's start removes it (unless that writer is killed before it gets so far).
    if compgen -G "$work/store/settings.plist.tmp.$pid.*" >/dev/null; then
        midFlush=$((midFlush + 1))
    fi
    for f in $before; do [ -e "$f" ] || removed=$((removed + 1)); done
    now=$(leftovers | grep -c . || true)
    [ "$now" -gt "$most" ] && most=$now
    if generation=$("$program" check "$work/store" "$last"); then
        [ "$generation" -gt "$last" ] && advanced=$((advanced + 1))
        last=$generation
    else
        echo "round $i: $generation"
        failures=$((failures + 1))
    fi
done
for f in "${foreign[@]}"; do
    if [ ! -f "$work/store/$f" ]; then
        echo "FAIL: $f was removed"
        failures=$((failures + 1))
    fi
done
echo "rounds=$rounds failures=$failures killed_mid_flush=$midFlush removed_at_start=$removed most_leftovers_at_once=$most left_at_end=$(leftovers | grep -c . || true) rounds_that_advanced=$advanced last_generation=$last"
[ "$failures" -eq 0 ]
