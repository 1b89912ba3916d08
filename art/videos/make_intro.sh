#!/bin/sh
# The opening film of a new game: the game's own renderer films the set of
# Scenes/IntroFilm (the crew at work in the refinery yard, the raiders coming
# out under the alarm) frame by frame through the test driver; ffmpeg adds a
# night hum, the alarm and the title, and encodes. Run from the project root
# after a release build.
set -e
out="${1:-resources/Videos/Intro.mp4}"
fps=12
seconds=30
font=/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A shot draws and steps one frame, at 12 frames a second (filming is slow on a software
# renderer); the set's own clip moves everything, and the encoder doubles
# each frame to 24.
{
    echo "start scene IntroFilm"
    i=1
    while [ "$i" -le $((fps * seconds)) ]; do
        printf 'shot %04d\n' "$i"
        i=$((i + 1))
    done
} > "$work/film.route"
mkdir "$work/frames"
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} build/release/playtest route "$work/film.route" --fps "$fps" --shots "$work/frames" >/dev/null
# The alarm sounds in half-second pulses from 13.5 s to 27 s.
alarm="volume='if(between(t,13.5,27)*lt(mod(t-13.5,1),0.5),0.18,0)':eval=frame"
title="drawtext=fontfile=$font:text='KORVATH 2':fontcolor=0xf2b840:fontsize=110:x=(w-tw)/2:y=(h-th)/2:alpha='if(lt(t,26),0,min(1,(t-26)/1.2))'"
ffmpeg -y -loglevel error -framerate "$fps" -i "$work/frames/%04d.png" \
  -f lavfi -i "sine=frequency=55:sample_rate=44100:duration=$seconds" \
  -f lavfi -i "anoisesrc=color=brown:amplitude=0.25:duration=$seconds:seed=11" \
  -f lavfi -i "sine=frequency=740:sample_rate=44100:duration=$seconds" \
  -filter_complex "[3:a]$alarm[al];[1:a][2:a][al]amix=inputs=3:normalize=0,volume=0.6,afade=t=in:d=1.5,afade=t=out:st=28:d=2[a];[0:v]scale=854:480,fade=t=in:st=0:d=1.5,$title,fade=t=out:st=29:d=1[v]" \
  -map "[v]" -map "[a]" -r 24 -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 30 -c:a aac -b:a 64k -shortest \
  -map_metadata -1 -fflags +bitexact "$out"
