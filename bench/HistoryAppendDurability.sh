#!/usr/bin/env bash
# Kills a process with SIGKILL at random moments while it appends lines to a history file,
# then checks that no confirmed line is lost and no line is torn. Each writer starts as the
# game does, with the removal of leftover temporary files: in the history's folder it must
# remove a dead writer's settings leftover and touch nothing else.
# Usage: bench/HistoryAppendDurability.sh [ROUNDS (200)] [WORK_DIR (build/history-durability)]
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-200}
work=${2:-build/history-durability}
rm -rf "$work" && mkdir -p "$work"
program=$work/HistoryAppendDurability
c++ -std=c++17 -O2 -Wall -Wextra -Werror -I. bench/HistoryAppendDurability.cpp \
    engine/io/FileUtils.cpp engine/io/LineFile.cpp engine/io/Log.cpp rules/HistoryLine.cpp rules/MoveNotation.cpp rules/OXGame.cpp \
    -o "$program"

file=$work/history.txt
confirmed=0 failures=0 lines=0 torn=0
# A leftover of a settings save whose writer is gone (a number no process has), and files the
# start-up must keep: a live process's (this script's) and one of another name.
echo x >"$work/settings.plist.tmp.4194303.0.a1"
keep=("settings.plist.tmp.$$.0.a1" "history.txt.tmp.4194303.0.a1")
for f in "${keep[@]}"; do echo keep >"$work/$f"; done
for ((i = 1; i <= rounds; i++)); do
    "$program" write "$file" >"$work/out" 2>"$work/err" &
    pid=$!
    # 1 to 60 ms: a process start plus anything from none to dozens of synced appends.
    sleep "0.0$(printf '%02d' $((RANDOM % 60 + 1)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    # The last number the writer printed after its append returned is one the file must keep.
    last=$(tail -n 1 "$work/out" || true)
    [[ "$last" =~ ^[0-9]+$ ]] && confirmed=$last
    if result=$("$program" check "$file" "$confirmed" 2>>"$work/check-log"); then
        lines=${result% *}
    else
        echo "round $i: $result"
        failures=$((failures + 1))
        torn=$((torn + ${result#* }))
    fi
done
for f in "${keep[@]}"; do
    [ -f "$work/$f" ] || { echo "FAIL: $f was removed"; failures=$((failures + 1)); }
done
if [ -e "$work/settings.plist.tmp.4194303.0.a1" ]; then
    echo "FAIL: the dead writer's leftover is still there"
    failures=$((failures + 1))
fi
echo "rounds=$rounds failures=$failures lines_in_file=$lines last_confirmed=$confirmed kept=${#keep[@]}/${#keep[@]}"
[ "$failures" -eq 0 ]
