# Refused move: two soft, low descending "bonk" tones.
mono a.wav 0.13 triangle 330 fade p 0.004 0.13 0.1
mono b.wav 0.18 triangle 247 fade p 0.004 0.18 0.15
at a2.wav 0.34 0 a.wav
at b2.wav 0.34 0.14 b.wav
sox -m a2.wav b2.wav mix.wav
sox -G mix.wav raw.wav lowpass 1400 reverb 12 50 20 trim 0 0.36
