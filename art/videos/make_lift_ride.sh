#!/bin/sh
# The lift-ride film of the set pieces: Blender renders a cage rising through
# a shaft (lift_ride.py); ffmpeg adds a motor hum that swells and settles.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out="${1:-resources/Videos/LiftRide.mp4}"
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
blender -b --factory-startup --python-exit-code 1 -P "$here/lift_ride.py" -- "$frames" >/dev/null
ffmpeg -y -loglevel error -framerate 24 -i "$frames/%04d.png" \
  -f lavfi -i "sine=frequency=70:sample_rate=44100:duration=4" \
  -f lavfi -i "anoisesrc=color=brown:amplitude=0.3:duration=4:seed=7" \
  -filter_complex "[1:a][2:a]amix=inputs=2,volume=0.5,afade=t=in:d=0.8,afade=t=out:st=3.2:d=0.8[a];[0:v]fade=t=in:st=0:d=0.5,fade=t=out:st=3.5:d=0.5[v]" \
  -map "[v]" -map "[a]" -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 30 -c:a aac -b:a 64k -shortest \
  -map_metadata -1 -fflags +bitexact "$out"
