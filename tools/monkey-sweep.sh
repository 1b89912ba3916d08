#!/usr/bin/env bash
# Random play on every scene of the build list and every objective, several
# seeds each, a few runs at a time. Prints one line per run as it ends (ok or
# FAILED, with the game seconds and the wall time) and a total at the end; each
# run's whole output is kept in the log folder.
#   tools/monkey-sweep.sh [--playtest FILE] [--seconds S] [--seeds "1 2 3"]
#                         [--jobs N] [--logs DIR] [--resources DIR] [--no-menu-keys]
#                         [ENTRY...]
# An entry is a scene name or SCENE:OBJECTIVE; without entries, all of them.
# --no-menu-keys keeps the hands off escape, start and back, so each run plays
# its level far longer before a menu takes it elsewhere.
set -uo pipefail
root="$(dirname "$(readlink -f "$0")")/.."
playtest="$root/build/release/playtest"
seconds=300
seeds="$(seq 1 10)"
jobs=4
logs="${TMPDIR:-/tmp}/monkey-sweep"
resources="$root/resources"
menu_keys=""
entries=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --playtest) playtest="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --seeds) seeds="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --logs) logs="$2"; shift 2 ;;
        --resources) resources="$2"; shift 2 ;;
        --no-menu-keys) menu_keys="--no-menu-keys"; shift ;;
        -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
        *) entries+=("$1"); shift ;;
    esac
done

# Each objective with the scene its template belongs to (Prefabs/Objectives/SCENE/CODE).
all_entries() {
    grep -v '^$' "$resources/Scenes/BuildList.txt"
    for template in "$resources"/Prefabs/Objectives/*/*.yaml; do
        local scene code
        scene="$(basename "$(dirname "$template")")"
        code="$(basename "$template" .yaml)"
        echo "$scene:$code"
    done
}
[[ ${#entries[@]} -gt 0 ]] || mapfile -t entries < <(all_entries)
mkdir -p "$logs"

# One run: its line on stdout, its output in the log folder.
run_one() {
    local entry="$1" seed="$2"
    local scene="${entry%%:*}" objective=""
    [[ "$entry" == *:* ]] && objective="${entry#*:}"
    local log="$logs/${entry/:/-}-seed$seed.log"
    local args=(monkey "$scene" --seed "$seed" --seconds "$seconds" --resources "$resources")
    [[ -n "$objective" ]] && args+=(--objective "$objective")
    [[ -n "$menu_keys" ]] && args+=("$menu_keys")
    local start status
    start=$(date +%s)
    "$playtest" "${args[@]}" >"$log" 2>&1
    status=$?
    local wall=$(($(date +%s) - start))
    local verdict
    verdict="$(grep -m1 -E '^(ok|FAILED) monkey' "$log")"
    if [[ $status -ne 0 && -z "$verdict" ]]; then
        verdict="FAILED monkey $entry seed=$seed: exit status $status ($(tail -n 1 "$log"))"
    elif [[ $status -ne 0 && "$verdict" == ok* ]]; then
        verdict="FAILED monkey $entry seed=$seed: exit status $status after: $verdict"
    fi
    echo "$verdict [${objective:+objective=$objective }wall=${wall}s]"
}
export -f run_one
export playtest seconds resources logs menu_keys

for entry in "${entries[@]}"; do
    for seed in $seeds; do echo "$entry $seed"; done
done | xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1"' | tee "$logs/summary.txt"

runs=$(grep -c . "$logs/summary.txt")
failed=$(grep -c '^FAILED' "$logs/summary.txt")
echo "$((runs - failed)) passed, $failed failed ($runs runs of $seconds game seconds; logs in $logs)"
[[ $failed -eq 0 ]]
