#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds.
# Usage: tools/setup.sh game|tests BUILD_DIR [extra cmake args...]
set -euo pipefail
mode="$1"; shift
build_dir="$1"; shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          nlohmann-json3-dev libfontconfig-dev fonts-wqy-microhei)
# libvorbis-dev builds tools/make_button_sounds.cpp, tools/make_zombie_sounds.cpp and
# tools/make_packet_sounds.cpp, which write the GUI, eating, seed-bank and planting sounds.
if [ "$mode" = tests ]; then
    packages+=(libgtest-dev libbenchmark-dev libbox2d-dev xvfb xauth xdotool libx11-dev libvorbis-dev)
fi
# A clang build (CI's sanitizer and fuzz run) needs the compiler and its sanitizer and libFuzzer runtimes.
for arg in "$@"; do
    case "$arg" in
        -DCMAKE_CXX_COMPILER=*clang*) packages+=(clang-14 libclang-rt-14-dev) ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
fi

tests_flag=OFF
[ "$mode" = tests ] && tests_flag=ON
# Starting the game in a build directory that also builds the tests keeps them: switching them off
# would leave a stale test binary that later builds silently skip.
if [ "$mode" = game ] && grep -q '^LD_TESTS:BOOL=ON$' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    tests_flag=ON
fi
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLD_TESTS="$tests_flag" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
