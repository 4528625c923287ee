# Undo: a quick backwards swish with a falling pluck.
mono swish.wav 0.25 pinknoise fade q 0.12 0.25 0.13
sox swish.wav swish_f.wav bandpass 1800 1200 vol 0.5
pluck p.wav G5 0.3 0.8
pluck q.wav D5 0.35 0.8
at p2.wav 0.5 0.02 p.wav
at q2.wav 0.5 0.12 q.wav
at s2.wav 0.5 0 swish_f.wav
sox -m s2.wav p2.wav q2.wav mix.wav
sox -G mix.wav raw.wav reverb 20 50 30 trim 0 0.5 fade t 0 0.5 0.12
