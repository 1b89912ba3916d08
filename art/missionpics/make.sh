#!/bin/sh
# Renders the terminal's mission pictures from the game's own scenes and puts
# them where the objective list looks for them: resources/Textures/MissionPics/.
# Run from the project root after a release build. Needs Debian's python3-pil.
set -e
here=$(dirname "$0")
shots=$(mktemp -d)
# The route's verdict does not matter here, only its shots.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} build/release/playtest route "$here/missionpics.route" --shots "$shots" || true
mkdir -p resources/Textures/MissionPics
for shot in "$shots"/*.png; do
    /usr/bin/python3 "$here/grade.py" "$shot" "resources/Textures/MissionPics/$(basename "$shot")"
    echo "mission picture: $(basename "$shot")"
done
rm -rf "$shots"
