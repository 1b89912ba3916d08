#!/usr/bin/env bash
# Fails, naming the places, when a tracked C++ source is not formatted.
# tools/format.sh fixes them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/common.sh
clang_format="$(korvath_clang_format)"
korvath_tracked_sources | xargs -0 --no-run-if-empty "$clang_format" --dry-run -Werror
