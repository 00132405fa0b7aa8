#!/usr/bin/env bash
# Installs what is missing, builds, then runs every test; then the same tests and a monkey of
# each level under the sanitizers, and each fuzz target for a fixed number of inputs.
# HOUNDFALL_CHECKED=0 skips the sanitizer and fuzz stages (a quick local loop).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
# No sound card or display is needed: the engine has headless drawing and a dummy audio device.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$here/build"
ctest --output-on-failure -j "${HOUNDFALL_JOBS:-$(nproc)}" "$@"
if [[ "${HOUNDFALL_CHECKED:-1}" != 0 ]]; then
  "$here/scripts/sanitize.sh"
  "$here/scripts/fuzz.sh"
fi
