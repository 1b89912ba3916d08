#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests.
#   ./test.sh                      every test of the release build
#   ./test.sh -L scene             extra arguments go to ctest
#   ./test.sh --preset sanitize    the same under the address and UB sanitizers
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/common.sh

preset=release
if [[ "${1:-}" == "--preset" ]]; then
    preset="${2:?--preset needs a name}"
    shift 2
fi

korvath_install_packages "${KORVATH_BUILD_PACKAGES[@]}" "${KORVATH_TEST_PACKAGES[@]}"
korvath_build_environment
korvath_build "$preset"

korvath_test_environment
if [[ "$preset" == sanitize ]]; then
    # A test that must differ (GL drivers leak at exit) sets its own options.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}"
fi
korvath_say "Testing ($preset)"
korvath_with_display ctest --preset "$preset" -j "${JOBS:-$(nproc)}" --output-on-failure "$@"
