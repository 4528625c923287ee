# A game begins: a bright rising arpeggio on plucked strings and bells.
parts=()
i=0
for n in C5 E5 G5 C6; do
    pluck p$i.wav $n 0.8 0.7
    at pp$i.wav 1.3 "$(awk -v i=$i 'BEGIN {print i * 0.09}')" p$i.wav
    parts+=(pp$i.wav)
    i=$((i + 1))
done
bell top.wav E6 0.9 0.35
at topp.wav 1.3 0.3 top.wav
sox -m "${parts[@]}" topp.wav mix.wav
sox -G mix.wav raw.wav reverb 30 50 50 trim 0 1.3 fade t 0 1.3 0.4
