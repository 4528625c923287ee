#!/usr/bin/env bash
# The tournament engine against an earlier build of itself, measured the way its match goals
# are: the tournament referee at 1000 ms a move, 40 random openings each played twice with the
# colours swapped (80 games), on 13 x 13 and on 15 x 15. Prints each size's score, by colour,
# and both sides' thinking times.
# Usage: bench/EngineMatch.sh BASE [NEW (build/app/tessel-ai)]
#   BASE is a tessel-ai binary, or a git revision whose tree is unpacked under the output
#   folder and built there (tessel-ai only, Release). The engine of the match goals is 1be39a4's.
# Environment: SEED (1, the referee's own default; the openings follow from it), JOBS (games
#   played at once, 2: each game needs a core of its own, or the clock is shared), SIZES
#   ("13 15"), TURN (1000 ms), NEW_TURN (NEW's own time a move, for time odds; TURN),
#   OPENINGS (40), MATCH (the referee, ../shared/tools/match.py beside the repository),
#   OUT (where the records go; a new folder under /tmp).
# Pin it to as many cores as JOBS on a shared machine: taskset -c 0-6 env JOBS=7 bench/…
# The first player wins most of these openings, so one 80-game run moves by several points
# from seed to seed, and by about five on the same seed: compare builds over the same seeds,
# and over more than one. Short turns (TURN=300 OPENINGS=120: 240 games in about 3 minutes a
# size with JOBS=7) repeat within a point or two, but they do not tell what 1000 ms will say:
# a change that gained 4-5 points on 15 x 15 at 300 ms lost about 5 there at 1000 ms.
set -euo pipefail

[ $# -ge 1 ] && [ $# -le 2 ] && [ "$1" != --help ] || {
    # the comment block above, without its marks
    awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
    [ "${1:-}" = --help ]
    exit
}
# Paths on the command line are the caller's; everything else is the repository's.
base_arg=$1
[ -e "$base_arg" ] && base_arg=$(realpath "$base_arg")
new_arg=${2:+$(realpath -m "$2")}
cd "$(dirname "$0")/.."
root=$PWD
seed=${SEED:-1}
jobs=${JOBS:-2}
sizes=${SIZES:-13 15}
turn=${TURN:-1000}
new_turn=${NEW_TURN:-$turn}
openings=${OPENINGS:-40}
match=${MATCH:-$root/../shared/tools/match.py}
out=${OUT:-$(mktemp -d /tmp/tessel-match.XXXXXX)}
mkdir -p "$out"
new=${new_arg:-$root/build/app/tessel-ai}
[ -x "$new" ] || { echo "no engine at $new (build tessel-ai first)" >&2; exit 1; }
[ -f "$match" ] || { echo "no referee at $match (set MATCH)" >&2; exit 1; }

if [ -x "$base_arg" ] && [ ! -d "$base_arg" ]; then
    base=$base_arg
else
    rev=$(git rev-parse --verify --quiet "$base_arg^{commit}") ||
        { echo "$base_arg: neither a binary nor a revision" >&2; exit 1; }
    tree=$out/base-${rev:0:12}
    if [ ! -x "$tree/build/app/tessel-ai" ]; then
        echo "building the base engine of ${rev:0:12} in $tree"
        mkdir -p "$tree"
        git archive "$rev" | tar -x -C "$tree"
        { cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
            ninja -C "$tree/build" tessel-ai; } > "$out/base-build.log" 2>&1 ||
            { tail -n 20 "$out/base-build.log" >&2; echo "the base engine did not build: $out/base-build.log" >&2; exit 1; }
    fi
    base=$tree/build/app/tessel-ai
fi

echo "new: $new"
echo "base: $base"
echo "seed $seed, $openings openings, $turn ms a move (new: $new_turn ms), $jobs games at once; records in $out"
for size in $sizes; do
    record=$out/match-$size-s$seed.jsonl
    rm -f "$record"
    python3 "$match" --a "$new engine" --b "$base engine" --name-a new --name-b base \
        --size "$size" --turn "$turn" --turn-a "$new_turn" --random-openings "$openings" --seed "$seed" \
        --jobs "$jobs" --record "$record" > "$out/match-$size-s$seed.txt" 2>&1 ||
        { tail -n 5 "$out/match-$size-s$seed.txt" >&2; exit 1; }
    echo "== $size x $size"
    python3 bench/match_stats.py "$record"
done
