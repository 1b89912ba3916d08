#!/usr/bin/env bash
# Makes the gunmen's sounds under resources/Sounds/Enemies/: voice lines
# spoken by espeak-ng through a radio band (300-3400 Hz, a little drive),
# cries, footsteps, the rifle's shot and reload, a swing and an impact.
# Every clip is short, mono and brought to the same loudness. Needs
# espeak-ng and sox.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
out=resources/Sounds/Enemies
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out/Voices/Gunman" "$out/Steps" "$out/Guns" "$out/Melee"

# Brings a clip to mono 22050 Hz at one loudness and writes it as Ogg.
finish() { sox "$1" -r 22050 -c 1 -C 3 "$2.ogg" norm -3; }

# A radio line: a rough low male voice, band-limited and slightly driven.
say() {
    local name="$1" words="$2" pitch="${3:-35}"
    espeak-ng -v en+m3 -s 165 -p "$pitch" -w "$tmp/raw.wav" "$words"
    sox "$tmp/raw.wav" "$tmp/radio.wav" highpass 300 lowpass 3400 overdrive 8 gain -4 silence 1 0.02 1% reverse silence 1 0.02 1% reverse
    finish "$tmp/radio.wav" "$out/Voices/Gunman/$name"
}
say WhatWasThat "What was that?"
say WhoIsThere "Who's there?"
say ThereHeIs "There he is!"
say Contact "Contact! Over here!"
say Hit0 "Agh!" 25
say Hit1 "Ugh!" 30
say Die0 "Aaargh..." 20
say Die1 "No..." 22
say Rage "You'll pay for that!" 40

# Footsteps: a dull thump of filtered noise with a quick decay.
for i in 0 1; do
    sox -n -r 22050 -c 1 "$tmp/step.wav" synth 0.12 brownnoise lowpass $((500 + 150 * i)) fade q 0.003 0.12 0.1 gain -6
    finish "$tmp/step.wav" "$out/Steps/Step$i"
done

# The rifle: a sharp crack over a low boom, 0.35 s.
sox -n -r 22050 -c 1 "$tmp/crack.wav" synth 0.35 whitenoise fade q 0.001 0.35 0.32 highpass 900
sox -n -r 22050 -c 1 "$tmp/boom.wav" synth 0.35 brownnoise lowpass 300 fade q 0.002 0.35 0.3
sox -m "$tmp/crack.wav" "$tmp/boom.wav" "$tmp/shot.wav"
finish "$tmp/shot.wav" "$out/Guns/RifleShot"

# The reload: a magazine out, a magazine in, the bolt; about a second.
sox -n -r 22050 -c 1 "$tmp/click.wav" synth 0.05 square 1800 fade q 0.001 0.05 0.04 lowpass 3000
sox -n -r 22050 -c 1 "$tmp/gap.wav" trim 0 0.35
sox "$tmp/click.wav" "$tmp/gap.wav" "$tmp/click.wav" "$tmp/gap.wav" "$tmp/click.wav" "$tmp/click.wav" "$tmp/reload.wav"
finish "$tmp/reload.wav" "$out/Guns/RifleReload"

# A rifle-butt swing (a falling whoosh) and its impact (a low thud).
sox -n -r 22050 -c 1 "$tmp/swing.wav" synth 0.3 pinknoise bandpass 900 400 fade q 0.1 0.3 0.15
finish "$tmp/swing.wav" "$out/Melee/Swing"
sox -n -r 22050 -c 1 "$tmp/impact.wav" synth 0.18 brownnoise lowpass 220 fade q 0.002 0.18 0.15 overdrive 5
finish "$tmp/impact.wav" "$out/Melee/Impact"
