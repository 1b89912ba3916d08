#!/bin/sh
# Remakes the game's art from the scripts in this folder.
#   art/make.sh            every target
#   art/make.sh body clips only those
# Outputs land under resources/; each run gives the same bytes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
blender=${BLENDER:-blender}

# target -> script
script_of() {
    case "$1" in
        body) echo make_body.py ;;
        clips) echo make_member_clips.py ;;
        crew) echo make_crew.py ;;
        kit) echo make_kit.py ;;
        levels) echo make_levels.py ;;
        pictures) echo make_pictures.py ;;
        gunclips) echo make_gunman_clips.py ;;
        gunmen) echo make_gunmen.py ;;
        weapons) echo make_weapons.py ;;
        portraits) echo make_portraits.py ;;
        doors) echo make_doors.py ;;
        scripted) echo make_scripted_clips.py ;;
        bosses) echo make_bosses.py ;;
        bossfaces) echo make_boss_faces.py ;;
        bosssounds) echo sounds/make_bosses.py ;;
        melee) echo make_melee.py ;;
        meleegear) echo make_melee_gear.py ;;
        sounds) echo sounds/make_sounds.sh ;;
        music) echo sounds/make_music.py ;;
        *) echo "unknown target: $1 (targets: $ALL)" >&2; exit 2 ;;
    esac
}
ALL="body clips gunclips crew gunmen kit levels pictures weapons portraits doors scripted melee meleegear sounds music bosses bossfaces bosssounds"

# The sound scripts need no Blender: Debian's Python (for its numpy) runs them.
run() {
    case "$1" in
        *.sh) sh "$here/$1" "$root" ;;
        sounds/*.py) /usr/bin/python3 "$here/$1" "$root" ;;
        make_melee_gear.py) /usr/bin/python3 "$here/$1" -- "$root" ;;
        *) "$blender" -b --factory-startup --python-exit-code 1 -P "$here/$1" -- "$root" ;;
    esac
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT
[ $# -eq 0 ] && set -- $ALL
for target in "$@"; do
    script=$(script_of "$target")
    echo "== $target"
    if ! run "$script" >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    grep -E '^(wrote|warning)' "$log" || true
done
