#!/bin/sh
# Renders the main menu's crew picture from the game's own yard and puts it
# where the menu looks for it: resources/Textures/Gui/MenuCrew.png. Run from
# the project root after a release build. Needs Debian's python3-pil.
set -e
here=$(dirname "$0")
shots=$(mktemp -d)
# The route's verdict does not matter here, only its shot.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} build/release/playtest route "$here/menupicture.route" --shots "$shots" || true
# The menu's right part is about four fifths as wide as it is tall.
/usr/bin/python3 "$here/../missionpics/grade.py" "$shots/MenuCrew.png" resources/Textures/Gui/MenuCrew.png 640x800
echo "menu picture: MenuCrew.png"
rm -rf "$shots"
