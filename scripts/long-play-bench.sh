#!/usr/bin/env bash
# The long-play check: a monkey of FRAMES frames (60,000) in every shipped scene, on the desktop
# and on a phone, prints the median CPU time of its first and of its last 10,000 frames; a scene
# whose last median is above 1.2 times its first, and above it by more than FLOOR_MS (0.1 ms),
# grows with play, and the script then exits 1. The floor: a scene's logic takes 0.01 to 0.15 ms
# a frame, where the state the monkey left the game in (a menu, a shop, the touch buttons) and a
# shared machine move a median by tens of microseconds without any growth (such a scene's last
# median stays put when it plays two or four times as long); what grows with play (objects made
# and never destroyed) reaches whole milliseconds.
# Runs JOBS monkeys at a time (4). A benchmark, not a test: the figures depend on the machine.
#   scripts/long-play-bench.sh [FRAMES] [PLAYTEST]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
frames="${1:-60000}"
playtest="${2:-$root/build/playtest}"
window=10000
floor_ms="${FLOOR_MS:-0.1}"
((window * 2 <= frames)) || window=$((frames / 2))
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Every shipped scene: content/scenes/*.yaml, not the test scenes nor the kits they include.
scenes=()
for f in "$root"/content/scenes/*.yaml; do scenes+=("$(basename "$f" .yaml)"); done

run_one() {  # scene platform
  local log="$out/$1.$2.log"
  "$playtest" monkey "$1" --platform "$2" --seed 11 --frames "$frames" --span "$window" >"$log" 2>&1 || echo "exit $?" >>"$log"
}
export -f run_one
export out frames window playtest
for s in "${scenes[@]}"; do for p in desktop android; do echo "$s $p"; done; done |
  xargs -P "${JOBS:-4}" -n 2 bash -c 'run_one "$0" "$1"'

status=0
echo "a scene grows when its last median is above 1.2 times its first and above it by more than $floor_ms ms"
printf '%-16s %-8s %12s %12s %6s\n' scene platform "first ms" "last ms" ratio
for s in "${scenes[@]}"; do
  for p in desktop android; do
    log="$out/$s.$p.log"
    if line="$(grep '^frames 1-' "$log")"; then
      first="$(sed -E 's/.*frames 1-[0-9]+ median ([0-9.]+) ms.*/\1/' <<<"$line")"
      last="$(sed -E 's/.*, frames [0-9]+-[0-9]+ median ([0-9.]+) ms.*/\1/' <<<"$line")"
      ratio="$(sed -E 's/.*\(ratio ([0-9.]+)\).*/\1/' <<<"$line")"
      verdict=""
      if awk -v r="$ratio" -v a="$first" -v b="$last" -v f="$floor_ms" 'BEGIN { exit !(r > 1.2 && b - a > f) }'; then
        verdict="  grows"
        status=1
      fi
      printf '%-16s %-8s %12s %12s %6s%s\n' "$s" "$p" "$first" "$last" "$ratio" "$verdict"
    else
      printf '%-16s %-8s failed:\n' "$s" "$p"
      tail -3 "$log"
      status=1
    fi
  done
done
exit "$status"
