#!/usr/bin/env bash
# Installs what is missing, builds, then runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
# No sound card or display is needed: the engine has headless drawing and a dummy audio device.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$here/build"
ctest --output-on-failure -j "${HOUNDFALL_JOBS:-$(nproc)}" "$@"
