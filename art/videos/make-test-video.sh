#!/usr/bin/env bash
# The small video the video tests decode: 2 s at 24 frames a second, 320x180,
# a red bar moving right over black, with a 440 Hz tone. H.264 with B-frames,
# so the decoder holds frames back and the end must be flushed to get them.
# Run from the project root; the result is committed.
set -euo pipefail
out=tests/video/data
mkdir -p "$out"
ffmpeg -nostdin -loglevel error -y \
    -f lavfi -i "color=c=black:s=320x180:r=24:d=2" \
    -f lavfi -i "color=c=red:s=40x180:r=24:d=2" \
    -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=2" \
    -filter_complex "[0][1]overlay=x='t*140':y=0[picture]" -map "[picture]" -map 2 \
    -c:v libx264 -preset veryslow -crf 36 -pix_fmt yuv420p -bf 3 -g 48 \
    -c:a aac -b:a 24k -ac 1 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -movflags +faststart \
    "$out/bar.mp4"
