# A stone set down on a wooden board: a hard tick, the board's hollow knock and a short
# woody ring, with a touch of room.
mono tick.wav 0.006 whitenoise
sox tick.wav tick_f.wav highpass 2500 fade t 0 0.006 0.005 vol 0.5
mono knock.wav 0.09 sine 190 fade p 0 0.09 0.085 vol 0.9
mono ring.wav 0.07 sine 1150 sine mix 1720 fade l 0 0.07 0.068 vol 0.35
mono wood.wav 0.03 brownnoise
sox wood.wav wood_f.wav bandpass 900 400 fade l 0 0.03 0.03 vol 0.8
sox -m tick_f.wav knock.wav ring.wav wood_f.wav mix.wav
sox -G mix.wav raw.wav highpass 80 pad 0 0.1 reverb 18 50 20 trim 0 0.16
