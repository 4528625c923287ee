# Helpers shared by the sound recipes (sourced by tools/cook-sound.sh in a scratch folder).
# Every file is 44.1 kHz; notes are named like C5 or F#4 (A4 = 440 Hz).

# hz NOTE: the frequency of a note name.
hz() {
    awk -v n="$1" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        for (i = 1; i <= 12; i++) idx[names[i]] = i - 1
        name = substr(n, 1, length(n) - 1); oct = substr(n, length(n))
        printf "%.3f", 440 * 2 ^ ((idx[name] + 12 * (oct + 1) - 69) / 12)
    }'
}

# mono OUT LENGTH SYNTH... [-- EFFECTS...]: a mono sox synth into OUT.
mono() {
    local out=$1 len=$2
    shift 2
    sox -n -r 44100 -c 1 -b 16 "$out" synth "$len" "$@"
}

# pluck OUT NOTE LENGTH VOLUME: a soft plucked tone with a sine body, decaying to silence.
pluck() {
    local f
    f=$(hz "$2")
    sox -n -r 44100 -c 1 "$1" synth "$3" pluck "$f" sine mix "$f" \
        fade p 0.004 "$3" "$(awk -v l="$3" 'BEGIN {print l * 0.92}')" lowpass 3500 vol "$4"
}

# bell OUT NOTE LENGTH VOLUME: a clear bell: fundamental plus a quiet upper partial.
bell() {
    local f f2
    f=$(hz "$2")
    f2=$(awk -v f="$f" 'BEGIN {printf "%.3f", f * 2.0}')
    sox -n -r 44100 -c 1 "$1" synth "$3" sine "$f" sine mix "$f2" \
        fade t 0.003 "$3" "$(awk -v l="$3" 'BEGIN {print l * 0.97}')" vol "$4"
}

# silence OUT LENGTH
silence() {
    sox -n -r 44100 -c 1 "$1" trim 0 "$2"
}

# at OUT LENGTH OFFSET IN: IN delayed by OFFSET seconds inside a clip of LENGTH seconds.
at() {
    # (sox skips the end padding when the start padding is zero, so start at one millisecond)
    local offset=$3
    awk -v o="$offset" 'BEGIN {exit !(o < 0.001)}' && offset=0.001
    sox -V1 "$4" "$1" pad "$offset" "$2" trim 0 "$2"
}
