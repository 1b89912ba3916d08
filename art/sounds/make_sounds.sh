#!/bin/sh
# Makes every sound effect and voice call under resources/Sounds/, one
# family script after another; each run gives the same bytes.
#   art/sounds/make_sounds.sh <repo root>
# Needs Debian's sox libsox-fmt-all espeak-ng python3-numpy python3-scipy.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-.}
for family in weapons impacts world ui voices crew_voices allies hazards props briefing melee; do
    /usr/bin/python3 "$here/make_$family.py" "$root"
done
