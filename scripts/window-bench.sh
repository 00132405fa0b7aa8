#!/usr/bin/env bash
# The window benchmark: opens SCENE (Level_1, the tunnel, by default) in a real window for N shown
# frames (600) with SDL's software renderer and with the default one, and prints process CPU and
# wall time per shown frame, frames shown and peak memory for each. Without a display it starts
# Xvfb at the default window size for the run. Build first (./run.sh or scripts/setup.sh).
#   scripts/window-bench.sh [SCENE] [FRAMES] [PLAYTEST]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scene="${1:-Level_1}"
frames="${2:-600}"
playtest="${3:-$root/build/playtest}"
xvfb_pid=""
if [[ -z "${DISPLAY:-}" ]]; then
  command -v Xvfb >/dev/null || { echo "no display and no Xvfb (apt-get install xvfb)" >&2; exit 2; }
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1136x640x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.1
  done
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
log="$(mktemp)"
trap 'rm -f "$log"; [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
status=0
for driver in software default; do
  if [[ "$driver" == software ]]; then
    SDL_RENDER_DRIVER=software "$playtest" open "$scene" --frames "$frames" --stats >"$log" 2>&1 || status=1
  else
    env -u SDL_RENDER_DRIVER "$playtest" open "$scene" --frames "$frames" --stats >"$log" 2>&1 || status=1
  fi
  # The figures, or what went wrong.
  if line="$(grep '^shown ' "$log")"; then
    printf '%-9s %s\n' "$driver:" "$line"
  else
    printf '%-9s failed:\n' "$driver:"
    tail -5 "$log"
  fi
done
exit "$status"
