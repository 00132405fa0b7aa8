#!/usr/bin/env bash
# The sanitizer run: the game, the server and the tests built by GCC with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, then every test and a monkey of each level scene
# (on the desktop and on a phone). Any report, leaks included, fails the run. Called by test.sh.
# Warnings are the plain build's to refuse: GCC's -O1 with the sanitizers warns falsely (std::regex).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${HOUNDFALL_JOBS:-$(nproc)}"
HOUNDFALL_BUILD_DIR="$root/build-asan" \
HOUNDFALL_CMAKE_OPTIONS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOUNDFALL_SANITIZE=ON -DHOUNDFALL_BENCHMARKS=OFF -DHOUNDFALL_WERROR=OFF" \
  source "$root/scripts/setup.sh"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

cd "$root/build-asan"
ctest --output-on-failure -j "$jobs"

# Every level, with random keys and clicks on the desktop, and fingers too on the phone.
frames="${HOUNDFALL_MONKEY_FRAMES:-3000}"
seed=0
for file in "$root"/content/scenes/Level_*.yaml; do
  scene="$(basename "$file" .yaml)"
  for platform in desktop android; do
    seed=$((seed + 1))
    echo "sanitized monkey: $scene on $platform, $frames frames"
    ./playtest monkey "$scene" --frames "$frames" --platform "$platform" --seed "$seed"
  done
done
echo "sanitizer run: no report"
