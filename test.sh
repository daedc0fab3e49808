#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs them.
# Extra arguments go to cmake (for example -DLD_SANITIZE=ON); BUILD_DIR picks the build directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/tools/setup.sh" tests "$build" "$@"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
