# The first-move dial spins: ratchet clicks that follow the arrow. It starts at about three and
# a half turns per second and slows steadily (the spin's speed factor falls from 2 by 0.1 every
# tenth of a second) until it stops after about 1.4 s; one click per 30 degrees. A soft "ding"
# marks the moment the result board appears, 2.9 s after the spin began.
mono click.wav 0.012 sine 2400 sine mix 3300 fade l 0 0.012 0.011
mono thock.wav 0.02 brownnoise
sox thock.wav thock_f.wav bandpass 1500 800 fade l 0 0.02 0.02 vol 0.6
sox -m click.wav thock_f.wav tick.wav
# gap after each click: 30 degrees at the speed of the moment, 1260 deg/s at factor 2
read -r -a gaps <<<"$(awk 'BEGIN {
    t = 0
    while (t < 1.38) { g = 30 / (630 * (2 - t)); printf "%.4f ", g; t += g }
}')"
segments=()
i=0
for g in "${gaps[@]}"; do
    sox tick.wav seg$i.wav pad 0 "$(awk -v g="$g" 'BEGIN {print g - 0.02}')"
    segments+=(seg$i.wav)
    i=$((i + 1))
done
sox "${segments[@]}" clicks.wav
bell ding.wav A5 0.9 0.5
total=3.8
at clicks2.wav $total 0 clicks.wav
at ding2.wav $total 2.9 ding.wav
sox -m clicks2.wav ding2.wav mix.wav
sox -G mix.wav raw.wav reverb 15 50 25 fade t 0 $total 0.2
