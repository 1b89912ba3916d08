#!/usr/bin/env bash
# Runs clang-tidy over the project's sources (slow; not part of CI).
#   tools/tidy.sh [FILE-REGEX]    e.g. tools/tidy.sh engine/scene
# clang cannot read g++'s precompiled header, so the compile commands come
# from a configure of their own, without it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/common.sh

if ! command -v run-clang-tidy-14 >/dev/null; then
    echo "clang-tidy 14 is needed (Debian package clang-tidy-14)" >&2
    exit 1
fi
cmake -S . -B build/tidy -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVATH_PCH=OFF >/dev/null
project_sources='/(engine|level|characters|enemies|missions|hub|rendering|app|tests)/.*\.cpp$'
run-clang-tidy-14 -p build/tidy -j "${JOBS:-4}" -quiet "${1:-$project_sources}"
