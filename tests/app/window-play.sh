#!/usr/bin/env bash
# Plays the real game window on a virtual screen as a person would: key
# presses and mouse motion through the X server, then the pause key. The
# range must show a lit picture, the pause menu must change it, and the game
# must close cleanly when asked to stop.
#   window-play.sh KORVATH SHOTS_DIR
set -euo pipefail
korvath="$(readlink -f "$1")"
shots="$2"

if [[ -z "${KORVATH_WINDOW_PLAY_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" env KORVATH_WINDOW_PLAY_DISPLAY=1 "$0" "$@"
fi

mkdir -p "$shots"
save="$(mktemp -d)"
log="$shots/korvath.log"
trap 'rm -rf "$save"' EXIT

fail() {
    echo "window play: $*" >&2
    [[ -n "${game:-}" ]] && kill -KILL "$game" 2>/dev/null
    echo "--- game log" >&2
    cat "$log" >&2 || true
    exit 1
}

# Mean brightness of a picture, 0 (black) to 1 (white).
brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$korvath" --window 1280x720 --scene Range --save-dir "$save" >"$log" 2>&1 &
game=$!

window="$(timeout 30 xdotool search --sync --name 'Korvath 2' | head -n 1)" || fail "no game window appeared"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# Loading and the first frames: a slow (sanitized) build takes longer to show the range.
lit_after_load=""
for _ in $(seq 1 30); do
    sleep 2
    kill -0 "$game" 2>/dev/null || fail "the game stopped while loading"
    import -window root "$shots/window-loading.png"
    lit_after_load="$(brightness "$shots/window-loading.png")"
    awk -v b="$lit_after_load" 'BEGIN { exit !(b > 0.04) }' && break
done
sleep 1

# Walk, look about, walk back.
xdotool mousemove --window "$window" 640 360
xdotool keydown w; sleep 1; xdotool keyup w
for _ in 1 2 3 4 5; do xdotool mousemove_relative -- 40 0; sleep 0.05; done
xdotool keydown s; sleep 0.6; xdotool keyup s
sleep 0.5
import -window root "$shots/window-play.png"

xdotool key Escape
sleep 2
import -window root "$shots/window-paused.png"
kill -0 "$game" 2>/dev/null || fail "the game stopped while playing"

lit="$(brightness "$shots/window-play.png")"
awk -v b="$lit" 'BEGIN { exit !(b > 0.04) }' || fail "the range is black (mean brightness $lit)"
changed="$(compare -metric AE -fuzz 5% "$shots/window-play.png" "$shots/window-paused.png" null: 2>&1 || true)"
awk -v n="$changed" 'BEGIN { exit !(n > 20000) }' || fail "the pause key changed only $changed pixels"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[[ "$status" == 0 ]] || fail "the game exited with status $status on SIGTERM"
if grep -E "error:|AddressSanitizer|runtime error:" "$log" >/dev/null; then fail "the game logged errors"; fi
echo "window play: brightness $lit, pause changed $changed pixels, clean exit"
