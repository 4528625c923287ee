#!/usr/bin/env bash
# Checks every cooked sound of the manifest: it decodes, its length is in the manifest's
# range, its peak is at or below -1 dBFS, the effects are equally loud (loudest 50 ms within
# 2 dB of each other) and the music starts and ends in silence, so its loop never clicks.
#   check-sounds.sh RESOURCE_DIR MANIFEST
set -uo pipefail
root=$1
manifest=$2
status=0
fail() { echo "FAIL $*"; status=1; }
levels=()
while read -r kind name lo hi; do
    [ "$kind" = sound ] || continue
    file=$root/$name
    if ! len=$(soxi -D "$file" 2>/dev/null); then
        fail "$name: does not decode"
        continue
    fi
    stats=$(sox "$file" -n stats -w 0.05 2>&1)
    peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
    loud=$(awk '/^RMS Pk dB/ {print $4}' <<<"$stats")
    echo "$name: ${len}s, peak ${peak} dBFS, loudest 50 ms ${loud} dB"
    awk -v l="$len" -v lo="$lo" -v hi="$hi" 'BEGIN {exit !(l >= lo && l <= hi)}' ||
        fail "$name: length $len outside $lo..$hi"
    awk -v p="$peak" 'BEGIN {exit !(p <= -1.0)}' || fail "$name: peak $peak above -1 dBFS"
    if [[ $name == sound/bgm_* ]]; then
        for edge in "trim 0 0.02" "reverse trim 0 0.02"; do
            # shellcheck disable=SC2086
            edgepeak=$(sox "$file" -n $edge stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
            [ "$edgepeak" = "-inf" ] || awk -v p="$edgepeak" 'BEGIN {exit !(p <= -50)}' ||
                fail "$name: not silent at the loop point ($edge: $edgepeak dB)"
        done
    else
        levels+=("$loud")
    fi
done <"$manifest"
spread=$(printf '%s\n' "${levels[@]}" | awk 'NR == 1 {lo = hi = $1} {if ($1 < lo) lo = $1; if ($1 > hi) hi = $1} END {print hi - lo}')
echo "effects loudness spread: ${spread} dB"
awk -v s="$spread" 'BEGIN {exit !(s <= 2.0)}' || fail "effects differ by $spread dB in loudness"
exit $status
