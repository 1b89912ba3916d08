#!/usr/bin/env bash
# Formats every tracked C++ source in place.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/common.sh
clang_format="$(korvath_clang_format)"
korvath_tracked_sources | xargs -0 --no-run-if-empty "$clang_format" -i
