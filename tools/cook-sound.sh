#!/usr/bin/env bash
# Cooks one sound: runs its recipe (assets/sound/NAME.sh, which writes raw.wav with sox), then
# levels it and writes the WAV or MP3 the game names.
#   tools/cook-sound.sh RECIPE OUT WORKDIR
# Effects are levelled to the same short-term loudness (loudest 50 ms at -16 dB RMS) with their
# peaks kept at or below -1.5 dBFS (-2.5 for MP3, whose decoding can overshoot a little); music
# peaks at -3 dBFS so the effects sit on top of it.
set -euo pipefail
# Recipes trim to fixed lengths on purpose; keep sox to real failures.
export SOX_OPTS="-V1"
recipe=$(realpath "$1")
out=$(realpath -m "$2")
name=$(basename "$recipe" .sh)
dir=$(realpath -m "$3")/$name
rm -rf "$dir"
mkdir -p "$dir" "$(dirname "$out")"
cd "$dir"

# shellcheck source=../assets/sound/lib.sh
source "$(dirname "$recipe")/lib.sh"
# shellcheck disable=SC1090
source "$recipe"
[ -s raw.wav ] || { echo "cook-sound: $name wrote no raw.wav" >&2; exit 1; }

stat() { sox "$1" -n stats -w 0.05 2>&1 | awk -v key="$2" '$0 ~ "^" key {print $(NF > 4 ? 4 : NF)}'; }
peak=$(stat raw.wav "Pk lev dB")
short=$(stat raw.wav "RMS Pk dB")
ext=${out##*.}
if [[ $name == bgm_* ]]; then
    gain=$(awk -v p="$peak" 'BEGIN {printf "%.2f", -3 - p}')
    channels=2
else
    cap=-1.5
    [ "$ext" = mp3 ] && cap=-2.5
    gain=$(awk -v p="$peak" -v r="$short" -v c="$cap" \
        'BEGIN {g = -16 - r; if (c - p < g) g = c - p; printf "%.2f", g}')
    channels=1
fi
sox raw.wav -r 44100 -b 16 -c "$channels" level.wav gain "$gain"
if [ "$ext" = mp3 ]; then
    rate=96
    [ "$channels" = 2 ] && rate=128
    lame --quiet --cbr -b "$rate" -q 2 level.wav "$out.tmp"
else
    cp level.wav "$out.tmp"
fi
mv "$out.tmp" "$out"
