# The turn passes: a light two-note chime, up a fourth.
bell a.wav E6 0.3 0.6
bell b.wav A6 0.35 0.6
at a2.wav 0.5 0 a.wav
at b2.wav 0.5 0.08 b.wav
sox -m a2.wav b2.wav mix.wav
sox -G mix.wav raw.wav reverb 25 50 40 trim 0 0.5 fade t 0 0.5 0.1
