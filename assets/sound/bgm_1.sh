# Background music of the menu and the game: a calm 72-second piece in C major pentatonic at
# 80 beats a minute, 24 bars of 4/4 (A A' B A''), plucked melody with a bell echo, soft
# arpeggios, a warm pad and a round bass. It starts on a soft note and its last chord dies
# away to silence, so the loop point is silent and never clicks.
beat=0.75
bar=3
bars=24

# One chord per bar.
chords=(C C Am Am F F G G C C Am Am F F G G C C Am Am F F G C)
declare -A tones=([C]="C4 E4 G4" [Am]="A3 C4 E4" [F]="F3 A3 C4" [G]="G3 B3 D4")
declare -A roots=([C]=C2 [Am]=A1 [F]=F2 [G]=G1)

# Melody, bar by bar: NOTE@BEAT,LENGTH-IN-BEATS; "-" is an empty bar.
melody=(
    "E5@0,1 G5@1,1 A5@2,1 G5@3,1"
    "E5@0,1 D5@1,1 C5@2,2"
    "A4@0,1 C5@1,1 E5@2,1 D5@3,1"
    "C5@0,1.5 A4@1.5,2.5"
    "A4@0,1 C5@1,1 D5@2,0.5 C5@2.5,0.5 A4@3,1"
    "G4@0,1 A4@1,1 C5@2,2"
    "D5@0,1 E5@1,1 G5@2,1 E5@3,1"
    "D5@0,3 G4@3,1"
    "G5@0,0.5 A5@0.5,0.5 C6@1,1 A5@2,1 G5@3,1"
    "E5@0,1 G5@1,1.5 E5@2.5,0.5 D5@3,1"
    "C5@0,1 E5@1,1 A5@2,1 G5@3,1"
    "E5@0,1.5 D5@1.5,1 C5@2.5,1.5"
    "A5@0,1 G5@1,0.5 A5@1.5,0.5 C6@2,2"
    "A5@0,1 G5@1,1 E5@2,2"
    "D5@0,0.5 E5@0.5,0.5 G5@1,1 A5@2,1 G5@3,1"
    "D5@0,4"
    "E5@0,1 G5@1,1 A5@2,1 G5@3,1"
    "E5@0,1 D5@1,1 C5@2,2"
    "A4@0,1 C5@1,1 E5@2,1 D5@3,1"
    "C5@0,1.5 A4@1.5,2.5"
    "A4@0,1 C5@1,1 D5@2,0.5 C5@2.5,0.5 A4@3,1"
    "G4@0,1 A4@1,1 C5@2,2"
    "D5@0,1 E5@1,1 G5@2,1 D5@3,1"
    "C5@0,4"
)

secs() { awk -v b="$1" -v t="$beat" 'BEGIN {printf "%.4f", b * t}'; }

# Each bar becomes one clip of two bars' length (its notes plus their tails); even and odd
# bars go to two tracks laid end to end, so every tail rings into the next bar.
for ((i = 0; i < bars; i++)); do
    parts=()
    k=0
    for entry in ${melody[$i]}; do
        [ "$entry" = "-" ] && continue
        note=${entry%@*}
        rest=${entry#*@}
        start=$(secs "${rest%,*}")
        len=$(awk -v l="${rest#*,}" -v t="$beat" 'BEGIN {printf "%.3f", l * t + 1.2}')
        pluck m.wav "$note" "$len" 0.55
        at m$k.wav 6 "$start" m.wav
        bell e.wav "$note" "$len" 0.12
        at e$k.wav 6 "$(awk -v s="$start" 'BEGIN {print s + 0.02}')" e.wav
        parts+=(m$k.wav e$k.wav)
        k=$((k + 1))
    done
    # soft arpeggio of the chord on the off-beats
    read -r t1 t2 t3 <<<"${tones[${chords[$i]}]}"
    j=0
    for n in $t1 $t2 $t3 $t2; do
        pluck a.wav "$n" 1.4 0.22
        at a$j.wav 6 "$(secs "$(awk -v j=$j 'BEGIN {print j + 0.5}')")" a.wav
        parts+=(a$j.wav)
        j=$((j + 1))
    done
    sox -m "${parts[@]}" bar$i.wav vol "${#parts[@]}" fade t 0 6 0.8
done
even=() odd=()
for ((i = 0; i < bars; i += 2)); do even+=(bar$i.wav); odd+=(bar$((i + 1)).wav); done
sox "${even[@]}" even.wav
sox "${odd[@]}" odd.wav pad "$bar" 0

# Pad and bass, one piece per run of bars with the same chord.
pads=() basses=()
i=0
while ((i < bars)); do
    c=${chords[$i]}
    n=1
    while ((i + n < bars)) && [ "${chords[$((i + n))]}" = "$c" ]; do n=$((n + 1)); done
    len=$((n * bar))
    read -r t1 t2 t3 <<<"${tones[$c]}"
    sox -n -r 44100 -c 1 pad$i.wav synth "$len" sine "$(hz "$t1")" sine mix "$(hz "$t2")" \
        sine mix "$(hz "$t3")" triangle mix "$(hz "$t1")" tremolo 0.25 20 \
        fade h 1.2 "$len" 1.4 lowpass 1200 vol 0.5
    pads+=(pad$i.wav)
    sox -n -r 44100 -c 1 bass$i.wav synth "$len" sine "$(hz "${roots[$c]}")" \
        sine mix "$(awk -v f="$(hz "${roots[$c]}")" 'BEGIN {print f * 2}')" \
        fade h 0.08 "$len" 1.0 vol 0.6
    basses+=(bass$i.wav)
    i=$((i + n))
done
sox "${pads[@]}" pad.wav
sox "${basses[@]}" bass.wav

total=$((bars * bar + 3))
for t in even odd pad bass; do at "$t"_full.wav "$total" 0 "$t".wav; done
sox -m -v 1.0 even_full.wav -v 1.0 odd_full.wav -v 0.45 pad_full.wav -v 0.5 bass_full.wav mix.wav
# Stereo room: a slow chorus-free widening by reverb, then a fade so the end is silent.
sox -G mix.wav raw.wav remix 1 1 reverb 45 50 80 100 12 equalizer 180 1q -2 \
    fade t 0.02 "$total" 3 trim 0 "$total"
