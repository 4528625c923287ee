# Button tap: a short, soft rising "pop".
mono pop.wav 0.055 sine 900-1500 fade q 0.002 0.055 0.05
mono body.wav 0.03 sine 420 fade p 0 0.03 0.03 vol 0.5
sox -m pop.wav body.wav mix.wav
sox -G mix.wav raw.wav pad 0 0.1 reverb 10 50 15 trim 0 0.13
