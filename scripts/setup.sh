#!/usr/bin/env bash
# Installs what is missing (asking dpkg first, so a complete machine needs no network),
# then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$root/scripts/packages.txt"

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Caches live under ~/.cache so that a fresh clone reuses them.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/houndfall/ccache}"
# Paths below the checkout are hashed relative to it, so two checkouts share cached objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# The precompiled headers (cmake/Pch.cmake) are cached too: ccache hashes the .gch itself, so it
# needs to be told that the header's defines and time stamps are not part of the result.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# The sanitizer and fuzz builds carry debug info, which names the folder it was built in; leaving
# that out of the hash lets checkouts share those objects too (a report's paths stay relative).
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export HOUNDFALL_CONTENT_CACHE="${HOUNDFALL_CONTENT_CACHE:-$HOME/.cache/houndfall/content}"
mkdir -p "$CCACHE_DIR" "$HOUNDFALL_CONTENT_CACHE"
ccache -M 5G >/dev/null 2>&1 || true

# Another build folder and more configure options for the checked builds (scripts/sanitize.sh,
# scripts/fuzz.sh); later options win over the ones here.
build="${HOUNDFALL_BUILD_DIR:-$root/build}"
read -ra extra_options <<<"${HOUNDFALL_CMAKE_OPTIONS:-}"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHOUNDFALL_WERROR="${HOUNDFALL_WERROR:-ON}" "${extra_options[@]}"
elif ((${#extra_options[@]})); then
  cmake "$build" "${extra_options[@]}" >/dev/null  # the options hold in a folder made before they changed
fi
# HOUNDFALL_JOBS caps the parallel compiles (default: every core).
cmake --build "$build" -j "${HOUNDFALL_JOBS:-$(nproc)}"
