#!/usr/bin/env bash
# The long-play check: a monkey of FRAMES frames (60,000) in every shipped scene, on the desktop
# and on a phone, prints for each state it spent time in (a scene, playing or paused, the screen
# canvases shown, an open shop's tab) the median CPU time of the state's first and of its last
# 10,000 frames (half its frames when it had fewer; below 1,000 a side it is only listed), the smallest of REPEATS (3) runs, and the ratio with
# what the machine did to a fixed piece of work beside those frames taken out (the middle of the
# runs); a state whose ratio so taken is above 1.2 grows with play, and the script exits 1.
# Runs JOBS monkeys at a time (4). A benchmark, not a test: the figures depend on the machine.
#   scripts/long-play-bench.sh [FRAMES] [PLAYTEST]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
frames="${1:-60000}"
playtest="${2:-$root/build/playtest}"
window=10000
((window * 2 <= frames)) || window=$((frames / 2))
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Every shipped scene: content/scenes/*.yaml, not the test scenes nor the kits they include.
# SCENES="Level_2 Level_37" runs only those.
scenes=()
if [[ -n "${SCENES:-}" ]]; then
  read -ra scenes <<<"$SCENES"
else
  for f in "$root"/content/scenes/*.yaml; do scenes+=("$(basename "$f" .yaml)"); done
fi

run_one() {  # scene platform repeat
  local log="$out/$1.$2.$3.log"
  "$playtest" monkey "$1" --platform "$2" --seed 11 --frames "$frames" --span "$window" >"$log" 2>&1 || echo "exit $?" >>"$log"
}
export -f run_one
export out frames window playtest
# The monkey plays the same game each time (its seed and the world's): repeating it and keeping
# each state's smallest median takes out most of what other work on the machine adds to a frame,
# which only ever slows one down.
repeats="${REPEATS:-3}"
for r in $(seq "$repeats"); do
  for s in "${scenes[@]}"; do for p in desktop android; do echo "$s $p $r"; done; done
done | xargs -P "${JOBS:-4}" -n 3 bash -c 'run_one "$0" "$1" "$2"'

status=0
# A row for each state a monkey spent time in (a scene, playing or paused, the screen canvases
# shown and an open shop's tab): the state's own first frames against its own last ones, so a
# monkey that went from the menu into a level, or ends with a shop open, is compared like with like.
printf '%-12s %-8s %7s %9s %9s %6s %7s %11s  %s\n' scene platform frames "first ms" "last ms" ratio machine objects state
for s in "${scenes[@]}"; do
  for p in desktop android; do
    if ! grep -q '^span ' "$out/$s.$p.1.log"; then
      printf '%-12s %-8s failed:\n' "$s" "$p"
      tail -3 "$out/$s.$p.1.log"
      status=1
      continue
    fi
    cat "$out/$s.$p".*.log | awk -v scene="$s" -v platform="$p" '
      /^span / {
        state = $0; sub(/^span /, "", state); sub(/: [0-9]+ frames, .*/, "", state)
        match($0, /: [0-9]+ frames, /); rest = substr($0, RSTART + 2)
        split(rest, w, " "); n = w[1]
        match(rest, /objects [0-9]+ then [0-9]+$/); split(substr(rest, RSTART, RLENGTH), o, " ")
        if (!(state in frames)) { order[++count] = state; frames[state] = n; objects[state] = o[2] ">" o[4] }
        if (rest ~ /too few to compare/) next
        match(rest, /its first [0-9]+ median [0-9.]+/); split(substr(rest, RSTART, RLENGTH), f, " ")
        match(rest, /its last [0-9]+ median [0-9.]+/); split(substr(rest, RSTART, RLENGTH), l, " ")
        if (!(state in first) || f[5] < first[state]) first[state] = f[5]
        if (!(state in last) || l[5] < last[state]) last[state] = l[5]
        match(rest, /; [0-9.]+ with the machine/); split(substr(rest, RSTART + 2, RLENGTH - 2), m, " ")
        free[state, ++runs[state]] = m[1]
      }
      function middle(st,    k, j, t, v) {  # the median of the runs machine-free ratios
        for (k = 1; k <= runs[st]; ++k) v[k] = free[st, k]
        for (k = 2; k <= runs[st]; ++k) for (j = k; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return v[int((runs[st] + 1) / 2)]
      }
      END {
        grows = 0
        for (i = 1; i <= count; ++i) {
          st = order[i]
          if (st in first) {
            ratio = last[st] / (first[st] > 0.0001 ? first[st] : 0.0001)
            machine = middle(st)
            verdict = machine > 1.2 ? "  grows" : ""
            if (machine > 1.2) grows = 1
            printf "%-12s %-8s %7s %9.3f %9.3f %6.2f %7.2f %11s  %s%s\n", scene, platform, frames[st], first[st], last[st], ratio, machine, objects[st], st, verdict
          } else {
            printf "%-12s %-8s %7s %9s %9s %6s %7s %11s  %s\n", scene, platform, frames[st], "-", "-", "-", "-", objects[st], st
          }
        }
        exit grows
      }' || status=1
  done
done
exit "$status"
