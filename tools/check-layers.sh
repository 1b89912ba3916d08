#!/usr/bin/env bash
# Fails when an include runs against the layers: the engine knows nothing of
# the game, and level/common, level/progress and level/text stand on the
# engine and on each other only.
#   tools/check-layers.sh [ROOT]    ROOT defaults to this checkout
set -euo pipefail
root="${1:-$(dirname "$(readlink -f "$0")")/..}"
cd "$root"

game_folders='level|characters|enemies|missions|hub|rendering|app|tests'
include_of() { printf '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\\.\\./)*(%s)/' "$1"; }
source_globs=(--include='*.h' --include='*.hpp' --include='*.inl' --include='*.cpp')

# Prints the include lines under the given folders that match the pattern.
includes_matching() {
    local pattern="$1"
    shift
    local existing=()
    for folder in "$@"; do [[ -d "$folder" ]] && existing+=("$folder"); done
    ((${#existing[@]})) || return 0
    grep -rnE "${source_globs[@]}" "$pattern" "${existing[@]}" || true
}

# grep -n prints "file:line:text", so the allowed includes are matched after that prefix.
allowed_base_include=':[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*level/(common|progress|text)/'
engine_faults="$(includes_matching "$(include_of "$game_folders")" engine)"
base_faults="$(includes_matching "$(include_of "$game_folders")" level/common level/progress level/text |
    grep -vE "$allowed_base_include" || true)"

status=0
if [[ -n "$engine_faults" ]]; then
    echo "engine/ includes game headers:"
    sed 's/^/    /' <<<"$engine_faults"
    status=1
fi
if [[ -n "$base_faults" ]]; then
    echo "level/common, level/progress or level/text include another game folder:"
    sed 's/^/    /' <<<"$base_faults"
    status=1
fi
exit "$status"
