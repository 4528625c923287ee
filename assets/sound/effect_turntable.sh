# The first-move dial spins: ratchet clicks that start fast and slow down to a stop, the way
# the arrow decelerates, ending with a soft "ding".
mono click.wav 0.012 sine 2400 sine mix 3300 fade l 0 0.012 0.011
mono thock.wav 0.02 brownnoise
sox thock.wav thock_f.wav bandpass 1500 800 fade l 0 0.02 0.02 vol 0.6
sox -m click.wav thock_f.wav tick.wav
segments=()
t=0
gap=0.045
i=0
while awk -v t=$t 'BEGIN {exit !(t < 2.6)}'; do
    sox tick.wav seg$i.wav pad 0 "$(awk -v g=$gap 'BEGIN {print g - 0.02}')"
    segments+=(seg$i.wav)
    t=$(awk -v t=$t -v g=$gap 'BEGIN {print t + g}')
    gap=$(awk -v g=$gap 'BEGIN {print g * 1.085}')
    i=$((i + 1))
done
sox "${segments[@]}" clicks.wav
bell ding.wav A5 0.9 0.5
len=$(soxi -D clicks.wav)
total=$(awk -v l=$len 'BEGIN {print l + 0.9}')
at clicks2.wav "$total" 0 clicks.wav
at ding2.wav "$total" "$len" ding.wav
sox -m clicks2.wav ding2.wav mix.wav
sox -G mix.wav raw.wav reverb 15 50 25 fade t 0 "$total" 0.3
