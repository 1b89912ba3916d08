#!/usr/bin/env bash
# The small sounds the audio tests decode, made here with sox (-R: the same
# bytes each run). Run from the project root; the results are committed.
set -euo pipefail
out=tests/audio/data
mkdir -p "$out"
# 1.5 s of 440 Hz, mono, 22050 Hz: exactly 33075 frames.
sox -R -n -r 22050 -c 1 "$out/tone.ogg" synth 1.5 sine 440 gain -6
