#!/usr/bin/env bash
# Makes resources/Music/Range.ogg: a 16 s loop for the firing range, a low
# drone in A under a soft pulse at 96 beats a minute. Needs sox.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Drone: two detuned saw waves an octave apart, filtered dark.
sox -n -r 44100 -c 2 "$tmp/drone.wav" synth 16 sawtooth 55 sawtooth 110.4 lowpass 400 gain -14 fade q 0.5 16 0.5
# Pulse: a muted beat of filtered noise, one every 0.625 s.
sox -n -r 44100 -c 2 "$tmp/hit.wav" synth 0.625 pinknoise lowpass 180 fade q 0.005 0.625 0.5 gain -10
sox "$tmp/hit.wav" "$tmp/pulse.wav" repeat 24 trim 0 16
# A slow minor arpeggio high above, quiet.
for note in 440 523.25 659.25 523.25; do
    sox -n -r 44100 -c 2 "$tmp/n$note.wav" synth 1 sine "$note" fade q 0.05 1 0.6 gain -24
done
sox "$tmp/n440.wav" "$tmp/n523.25.wav" "$tmp/n659.25.wav" "$tmp/n523.25.wav" "$tmp/arp.wav" repeat 3
sox -m "$tmp/drone.wav" "$tmp/pulse.wav" "$tmp/arp.wav" -C 3 resources/Music/Range.ogg trim 0 16 norm -6
