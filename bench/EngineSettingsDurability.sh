#!/usr/bin/env bash
# Kills a process with SIGKILL at random moments while it flushes the settings store, then
# checks that the file still loads with one whole generation, old or new.
# Usage: bench/EngineSettingsDurability.sh [ROUNDS (200)] [WORK_DIR (build/durability)]
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-200}
work=${2:-build/durability}
rm -rf "$work" && mkdir -p "$work/store"
program=$work/EngineSettingsDurability
c++ -std=c++17 -O2 -Wall -Wextra -Werror -I. bench/EngineSettingsDurability.cpp \
    engine/io/*.cpp -lpugixml -o "$program"

last=0 failures=0 midFlush=0 advanced=0
for ((i = 1; i <= rounds; i++)); do
    "$program" write "$work/store" &
    pid=$!
    # 1 to 60 ms: a process start plus anything from none to several dozen flushes.
    sleep "0.0$(printf '%02d' $((RANDOM % 60 + 1)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    # A kill between creating the temporary file and its rename leaves it behind.
    if compgen -G "$work/store/settings.plist.tmp.*" >/dev/null; then
        midFlush=$((midFlush + 1))
        rm -f "$work/store"/settings.plist.tmp.*
    fi
    if generation=$("$program" check "$work/store" "$last"); then
        [ "$generation" -gt "$last" ] && advanced=$((advanced + 1))
        last=$generation
    else
        echo "round $i: $generation"
        failures=$((failures + 1))
    fi
done
echo "rounds=$rounds failures=$failures killed_mid_flush=$midFlush rounds_that_advanced=$advanced last_generation=$last"
[ "$failures" -eq 0 ]
