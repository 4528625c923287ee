# The result is shown: a warm falling arpeggio settling on a held major chord.
parts=()
i=0
for n in G5 E5 C5; do
    pluck p$i.wav $n 1.0 0.7
    at pp$i.wav 2.6 "$(awk -v i=$i 'BEGIN {print i * 0.16}')" p$i.wav
    parts+=(pp$i.wav)
    i=$((i + 1))
done
for n in C4 G4 E5 C6; do
    bell c$n.wav $n 2.0 0.25
    at cc$n.wav 2.6 0.5 c$n.wav
    parts+=(cc$n.wav)
done
sox -m "${parts[@]}" mix.wav
sox -G mix.wav raw.wav reverb 45 50 70 trim 0 2.6 fade t 0 2.6 0.8
