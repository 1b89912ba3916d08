#!/bin/sh
# The stand-in opening film: a four-second title card that fades in and out,
# drawn by ffmpeg from our own text, with a quiet low hum.
set -e
out="${1:-resources/Videos/Intro.mp4}"
font=/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf
ffmpeg -y -loglevel error \
  -f lavfi -i "color=c=0x0d0f14:s=640x360:r=24:d=4" \
  -f lavfi -i "sine=frequency=55:sample_rate=44100:duration=4" \
  -vf "drawtext=fontfile=$font:text='KORVATH 2':fontcolor=0xf2b840:fontsize=96:x=(w-tw)/2:y=(h-th)/2-20,drawtext=fontfile=$font:text='THE REFINERY':fontcolor=0x8ccdd1:fontsize=32:x=(w-tw)/2:y=(h/2)+50,fade=t=in:st=0:d=1,fade=t=out:st=3:d=1" \
  -af "volume=0.2,afade=t=in:d=1,afade=t=out:st=3:d=1" \
  -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 30 -c:a aac -b:a 64k -shortest -map_metadata -1 -fflags +bitexact "$out"
