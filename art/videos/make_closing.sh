#!/bin/sh
# The closing film: the game itself renders the Quarry at dusk, the fight
# over, from a camera that drifts low over the pit's grass towards the haul
# road, then rises by the bench's rim to the refinery beyond it; ffmpeg joins
# the frames and lays a slow chord under them that swells and fades.
# Run from the project root after a release build:
#   art/videos/make_closing.sh [resources/Videos/Closing.mp4]
set -e
out="${1:-resources/Videos/Closing.mp4}"
fps=24
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
route="$work/closing.route"

# One camera move: frames, then start and end of x y z pitch yaw, eased.
move() {
    awk -v n="$1" -v a="$2" -v b="$3" -v first="$4" 'BEGIN {
        split(a, s, " "); split(b, e, " ");
        for (i = 0; i < n; i++) {
            t = i / (n - 1); t = t * t * (3 - 2 * t);
            printf "pose PlayerCamera";
            for (k = 1; k <= 5; k++) printf " %.3f", s[k] + (e[k] - s[k]) * t;
            printf " 0\nframes 1\nshot %04d\n", first + i;
        }
    }'
}

{
    echo "set key ShowFPS int 0"
    echo "start scene Quarry"
    echo "wait 2.5"
    # Scaled to nothing, the HUD draws nowhere.
    echo "set /_global/GuiCanvas.Canvas.scaleMode ConstantPixelSize"
    echo "set /_global/GuiCanvas.Canvas.scaleFactor 0.0001"
    echo "pose /Player 11 0.5 9"
    echo "wait 0.5"
    move 96 "18 1.6 18 2 25" "29 3.2 44 -6 5" 1
    # Up the road onto the bench, out of sight, so the bench's own module shows.
    echo "pose /Player 32 3.5 70.8"
    echo "frames 3"
    echo "pose /Player 32 4.6 84"
    echo "wait 0.5"
    move 96 "32 6.5 96 -2 0" "32 11 118 -8 2" 97
} > "$route"

SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} build/release/playtest route "$route" --shots "$work/frames" >/dev/null
seconds=$(( 192 / fps ))
ffmpeg -y -loglevel error -framerate $fps -i "$work/frames/%04d.png" \
  -f lavfi -i "sine=frequency=110:sample_rate=44100:duration=$seconds" \
  -f lavfi -i "sine=frequency=164.81:sample_rate=44100:duration=$seconds" \
  -f lavfi -i "sine=frequency=220:sample_rate=44100:duration=$seconds" \
  -f lavfi -i "anoisesrc=color=pink:amplitude=0.05:duration=$seconds:seed=11" \
  -filter_complex "[1:a][2:a][3:a][4:a]amix=inputs=4,volume=0.6,tremolo=f=0.25:d=0.3,afade=t=in:d=2,afade=t=out:st=$((seconds - 2)):d=2[a];[0:v]scale=640:360,fade=t=in:st=0:d=1,fade=t=out:st=$((seconds - 1)):d=1[v]" \
  -map "[v]" -map "[a]" -c:v libx264 -pix_fmt yuv420p -preset veryslow -crf 30 -c:a aac -b:a 64k -shortest \
  -map_metadata -1 -fflags +bitexact "$out"
echo "wrote $out"
