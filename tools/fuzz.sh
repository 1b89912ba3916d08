#!/usr/bin/env bash
# Runs one reader's fuzzer (scene, table, model or save) for a while, from a
# seed corpus taken from resources/. What it finds lands in
# build/fuzz/findings/<reader>/; each finding, once mended, is copied into
# tests/fuzz/regressions/<reader>/ so that the ordinary tests replay it.
#   tools/fuzz.sh READER [SECONDS]      (build first: cmake --preset fuzz &&
#                                        cmake --build build/fuzz --target fuzzers)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

reader="${1:?usage: tools/fuzz.sh scene|table|model|save [seconds]}"
seconds="${2:-600}"
fuzzer="build/fuzz/fuzz/fuzz_$reader"
corpus="build/fuzz/corpus/$reader"
findings="build/fuzz/findings/$reader"
[[ -x "$fuzzer" ]] || { echo "no $fuzzer: build the fuzz preset first" >&2; exit 2; }
mkdir -p "$corpus" "$findings"

# Seeds: small files of the kind the reader reads, and the mended findings.
seed() { find "$@" -type f -size -64k -exec cp -n -t "$corpus" {} + 2>/dev/null || true; }
case "$reader" in
scene) seed resources/Scenes resources/Prefabs -name '*.yaml' ;;
table) seed resources/Settings resources/Languages -name '*.txt' ;;
model) seed resources/Models tests \( -name '*.glb' -o -name '*.gltf' \) ;;
save)
    # A record line set (odd first byte) and a real save file (even first byte).
    printf '\x01%s\n%s\n%s\n%s\n%s\n%s' 3000:100:500 0:1 0:1:1:1:1:1:0:0:-1:-1:30:100:40:10:0:0:0:3:0 \
        1:0:0 1:1:0 0:1 >"$corpus/records"
    if command -v sqlite3 >/dev/null; then
        rm -f "$corpus/.save.db"
        sqlite3 "$corpus/.save.db" 'CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value);' \
            "INSERT INTO entries VALUES('purchaseData', '3000:100:500'), ('TeamData', '0:1'), ('Volume', 0.5),
             ('CharacterInfoId0', '0:1:1:1:1:1:0:0:-1:-1:30:100:40:10:0:0:0:3:0'), ('LoadToShelter', 1);"
        { printf '\x00'; cat "$corpus/.save.db"; } >"$corpus/savefile"
        rm -f "$corpus/.save.db"
    fi
    ;;
*) echo "unknown reader '$reader'" >&2; exit 2 ;;
esac
[[ -d "tests/fuzz/regressions/$reader" ]] && seed "tests/fuzz/regressions/$reader"

# Log lines go to stderr: closed, or every execution would print its complaints.
exec "$fuzzer" "$corpus" -max_total_time="$seconds" -close_fd_mask=2 -print_final_stats=1 \
    -artifact_prefix="$findings/" -rss_limit_mb=4096 -timeout=20
