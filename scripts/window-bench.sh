#!/usr/bin/env bash
# The window benchmark: opens SCENE (Level_1, the tunnel, by default) in a real window for N shown
# frames (600) with SDL's software renderer and with the default one, and prints process CPU per
# shown frame (median, p99), wall time between shown frames (median, p99), the first frame's time
# after the start, peak memory, and what a frame drew (sprites, triangles left to SDL, pixels
# copied, bytes uploaded, what opaque pictures hid) for each. SCENE "crowd" runs five: the tunnel,
# Level_4's boss fight (BugSwarm, the bug queen in Level_4's arena), Level_39, 160 walkers
# (content/scenes/tests/Crowd.yaml) and the town (Level_2, lit runs over its drawn sky). The CPU
# is also given in plain frame copies (build/benchmarks/bench_render_floor times one on this
# machine first). Without a display it starts Xvfb at the default window size
# for the run. Build first (./run.sh or scripts/setup.sh).
#   scripts/window-bench.sh [SCENE|crowd] [FRAMES] [PLAYTEST]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scene="${1:-Level_1}"
frames="${2:-600}"
playtest="${3:-$root/build/playtest}"
# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
xvfb_start
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
log="$(mktemp)"
trap 'rm -f "$log"; xvfb_stop' EXIT
scenes=("$scene")
[[ "$scene" == crowd ]] && scenes=(Level_1 BugSwarm Level_39 Crowd Level_2)
# One plain frame copy (1136 x 640 x 4 bytes) on this machine, ms: the floor the CPU is measured against.
copy_ms=""
floor="$(dirname "$playtest")/benchmarks/bench_render_floor"
if [[ -x "$floor" ]] && command -v python3 >/dev/null; then
  copy_ms="$("$floor" --benchmark_filter='^BM_FrameCopy$' --benchmark_format=json 2>/dev/null |
    python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print("%.4f" % (b["ns_per_mpx"] * 1136 * 640 / 1e12))' || true)"
  [[ -n "$copy_ms" ]] && echo "one frame copy: $copy_ms ms"
fi
status=0
for s in "${scenes[@]}"; do
  for driver in software default; do
    if [[ "$driver" == software ]]; then
      SDL_RENDER_DRIVER=software "$playtest" open "$s" --frames "$frames" --stats >"$log" 2>&1 || status=1
    else
      env -u SDL_RENDER_DRIVER "$playtest" open "$s" --frames "$frames" --stats >"$log" 2>&1 || status=1
    fi
    # The figures, or what went wrong.
    if line="$(grep '^shown ' "$log")"; then
      copies=""
      if [[ -n "$copy_ms" ]]; then
        median="$(sed -n 's/.*cpu ms\/frame median \([0-9.]*\).*/\1/p' <<<"$line")"
        copies="$(python3 -c "print('= %.0f frame copies' % ($median / $copy_ms))")"
      fi
      printf '%-9s %-9s %s %s\n' "$s" "$driver:" "$line" "$copies"
      grep '^drawn per frame' "$log" | sed 's/^/                    /' || true
    else
      printf '%-9s %-9s failed:\n' "$s" "$driver:"
      tail -5 "$log"
    fi
  done
done
exit "$status"
