#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed game, as a
# player would, from a folder far from the source tree: it must find its
# content in the prefix, keep its save in the user's data folder, and ship
# a valid menu entry with its icon.
#   installed-start.sh BUILD_DIR WORK_DIR
set -euo pipefail
build="$(readlink -f "$1")"
work="$2"
rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/home"
work="$(readlink -f "$work")"
prefix="$work/prefix"

fail() {
    echo "installed start: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed (see $work/install.log)"

desktop="$prefix/share/applications/korvath.desktop"
[[ -f "$desktop" ]] || fail "no menu entry at $desktop"
desktop-file-validate "$desktop" || fail "the menu entry is not valid"
grep -qx 'Exec=korvath' "$desktop" || fail "the menu entry does not start korvath"
for size in 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/korvath.png"
    [[ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" == "PNG ${size}x${size}" ]] || fail "no $size px icon at $icon"
done

# No --resources and no --save-dir: the defaults are what a player gets. The
# source tree's folder is hidden by the working directory being elsewhere
# only if the game looks beside itself first, so the log must name the prefix.
log="$work/korvath.log"
(cd "$work/elsewhere" && env HOME="$work/home" XDG_DATA_HOME="$work/data" \
    "$prefix/bin/korvath" --headless --frames 30 >"$log" 2>&1) || {
    cat "$log" >&2
    fail "the installed game exited with an error"
}
cat "$log"
grep -qF "resources in $prefix/share/korvath/resources" "$log" || fail "the game did not load its content from the prefix"
grep -q "Played 30 frames of MainMenu" "$log" || fail "the main menu did not play"
if grep -E "error:|AddressSanitizer|runtime error:" "$log" >/dev/null; then fail "the game logged errors"; fi
[[ -f "$work/data/korvath/save.db" ]] || fail "no save in \$XDG_DATA_HOME/korvath"
echo "installed start: the game ran from $prefix with its save in \$XDG_DATA_HOME/korvath"
# The prefix holds a copy of all the content; a failed run keeps it to be looked at.
rm -rf "$prefix"
