# Five in a row: a fast pentatonic run up to a shimmering chord.
parts=()
i=0
for n in C5 D5 E5 G5 A5 C6 D6 E6; do
    pluck p$i.wav $n 0.5 0.6
    at pp$i.wav 2.2 "$(awk -v i=$i 'BEGIN {print i * 0.06}')" p$i.wav
    parts+=(pp$i.wav)
    i=$((i + 1))
done
for n in C6 E6 G6; do
    bell b$n.wav $n 1.6 0.3
    at bb$n.wav 2.2 0.5 b$n.wav
    parts+=(bb$n.wav)
done
mono sparkle.wav 1.2 sine 3000-5200 sine mix 4100-6000 tremolo 18 90 fade q 0.05 1.2 0.8 vol 0.08
at sp.wav 2.2 0.5 sparkle.wav
sox -m "${parts[@]}" sp.wav mix.wav
sox -G mix.wav raw.wav reverb 40 50 60 trim 0 2.2 fade t 0 2.2 0.6
