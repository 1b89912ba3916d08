#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to
# the game: ./play.sh --window 1280x720, ./play.sh --help.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/common.sh

korvath_install_packages "${KORVATH_BUILD_PACKAGES[@]}"
korvath_build_environment
korvath_build release
exec build/release/korvath "$@"
