#!/usr/bin/env bash
# The arena bots' own machine voice: a servo whine for a strike, a clank for a
# hit and a power-down for the death. Made with sox (-R: the same bytes each
# run). Run from the project root; the results are committed.
set -euo pipefail
out=resources/Sounds/Enemies/Arena
mkdir -p "$out"
# A rising servo whine under a short air rush: 0.35 s.
sox -R -n -r 44100 -c 1 "$out/ServoStrike.ogg" \
    synth 0.35 sawtooth 180-620 synth 0.35 pinknoise mix \
    gain -8 lowpass 2400 fade q 0.02 0.35 0.12 gain -n -8
# A metallic clank: two detuned partials, quickly damped.
sox -R -n -r 44100 -c 1 "$out/Clank0.ogg" \
    synth 0.3 sine 523 sine 1390 fade p 0 0.3 0.28 tremolo 38 40 gain -n -7
sox -R -n -r 44100 -c 1 "$out/Clank1.ogg" \
    synth 0.3 sine 467 sine 1250 fade p 0 0.3 0.28 tremolo 31 40 gain -n -7
# The power-down: a falling hum that dies out, 0.9 s.
sox -R -n -r 44100 -c 1 "$out/PowerDown.ogg" \
    synth 0.9 square 320-45 gain -6 lowpass 900 fade h 0.01 0.9 0.6 gain -n -15
