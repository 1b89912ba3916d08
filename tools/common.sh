# Sourced by play.sh, test.sh and .ci/run: the Debian packages the game needs,
# how to install the missing ones, and the environment builds and tests share.

KORVATH_BUILD_PACKAGES=(
    cmake g++ ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libglm-dev libfmt-dev libcli11-dev
    libbullet-dev librecast-dev libopenal-dev libstb-dev libtinygltf-dev libyaml-dev libsqlite3-dev
    libfreetype-dev libharfbuzz-dev libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-bebas-neue fonts-play fonts-motoya-l-cedar
)
KORVATH_TEST_PACKAGES=(xvfb xauth xdotool imagemagick clang-format sox libsox-fmt-base desktop-file-utils
    python3 python3-numpy)

korvath_say() { printf '==> %s\n' "$*"; }

# Prints the packages of the arguments that dpkg does not report as installed.
korvath_missing_packages() {
    local package
    for package in "$@"; do
        if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]]; then
            printf '%s\n' "$package"
        fi
    done
}

# Installs what is missing of the given packages: directly as root, through
# sudo otherwise. Without either it prints the command and fails; off Debian
# it only prints the list and leaves the rest to the build.
korvath_install_packages() {
    if [[ ! -f /etc/debian_version ]] || ! command -v dpkg-query >/dev/null; then
        korvath_say "Not a Debian system: install the equivalents of these packages yourself:"
        printf '    %s\n' "$*"
        return 0
    fi
    local missing
    mapfile -t missing < <(korvath_missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    korvath_say "Installing ${missing[*]}"
    local run_as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            korvath_say "These packages are missing; as root, run:"
            printf '    apt-get install -y %s\n' "${missing[*]}"
            return 1
        fi
        run_as_root=(sudo)
    fi
    "${run_as_root[@]}" apt-get update
    "${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# The build uses a precompiled header, which ccache caches only when allowed to.
korvath_build_environment() {
    export CCACHE_SLOPPINESS="pch_defines,time_macros${CCACHE_SLOPPINESS:+,$CCACHE_SLOPPINESS}"
}

# Configures a preset when its build folder is new, or the presets changed or
# packages were installed since (tests that need a tool are added only where
# the configure found it), then builds it. Ninja reconfigures by itself when
# CMake files change. JOBS, when set, limits the parallel compiles.
korvath_build() {
    local preset="$1"
    local cache="build/$preset/CMakeCache.txt"
    local packages=/var/lib/dpkg/status
    if [[ ! -f "build/$preset/build.ninja" || CMakePresets.json -nt "$cache" || ( -f "$packages" && "$packages" -nt "$cache" ) ]]; then
        korvath_say "Configuring ($preset)"
        cmake --preset "$preset"
    fi
    korvath_say "Building ($preset)"
    cmake --build --preset "$preset" ${JOBS:+-j "$JOBS"}
}

# Tests never need a sound card or a real screen; virtual game controllers
# send events only with the background flag.
korvath_test_environment() {
    export SDL_AUDIODRIVER=dummy
    export ALSOFT_DRIVERS=null
    export SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1
}

# Runs a command on the current display, or on a virtual one when there is none.
korvath_with_display() {
    if [[ -n "${DISPLAY:-}" ]]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x720x24" "$@"
    fi
}

# clang-format 14 is the one the tree is formatted with; other versions differ.
korvath_clang_format() {
    local candidate
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
            printf '%s\n' "$candidate"
            return 0
        fi
    done
    echo "clang-format 14 is needed (Debian package clang-format-14)" >&2
    return 1
}

# Every C++ source git tracks or would track (new files count), outside build
# folders, NUL-separated. Files deleted but not yet committed are left out.
korvath_tracked_sources() {
    local file
    git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp' ':!:build/**' |
        while IFS= read -r -d '' file; do
            [[ -f "$file" ]] && printf '%s\0' "$file"
        done
}
