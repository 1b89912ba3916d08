#!/bin/sh
# Renders the loading picture of every scene with the game's own renderer and
# puts it where the splash looks for it: resources/Textures/Splashes/<scene>.png.
# Run from the project root after a release build.
set -e
shots=$(mktemp -d)
# The route's verdict does not matter here, only its shots.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} build/release/playtest route art/splashes/splashes.route --shots "$shots" || true
mkdir -p resources/Textures/Splashes
for shot in "$shots"/*.png; do
    cp "$shot" resources/Textures/Splashes/
    echo "splash: $(basename "$shot")"
done
rm -rf "$shots"
