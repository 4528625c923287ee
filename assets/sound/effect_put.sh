# A stone set down on a wooden board: the hard "clack" of stone on wood (a bright noise tick
# and two short high partials), the board's quickly damped hollow knock in two modes, and a
# touch of room.
mono tick.wav 0.005 whitenoise
sox tick.wav tick_f.wav highpass 1800 fade t 0 0.005 0.004 vol 0.15
mono clack.wav 0.04 sine 1450 sine mix 2350 fade l 0 0.04 0.04 vol 0.45
mono knock.wav 0.06 sine 230 fade t 0 0.06 0.06 vol 0.75
mono body.wav 0.04 sine 520 fade t 0 0.04 0.04 vol 0.4
mono wood.wav 0.02 brownnoise
sox wood.wav wood_f.wav bandpass 1200 600 fade l 0 0.02 0.02 vol 0.9
sox -m tick_f.wav clack.wav knock.wav body.wav wood_f.wav mix.wav
sox -G mix.wav raw.wav highpass 90 pad 0 0.08 reverb 15 60 15 trim 0 0.12
