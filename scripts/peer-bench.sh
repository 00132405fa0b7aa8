#!/usr/bin/env bash
# Our software tunnel against the peer platformer named in the drawing issue (SuperTux 0.6.3, the
# Debian package supertux, its level world2/going_underground, under its best setting: --renderer
# sdl, SDL_RENDER_DRIVER=software, SDL_FRAMEBUFFER_ACCELERATION=0), ROUNDS (3) times one after the
# other in the same 1136 x 640 Xvfb window, each timed by the same shown-frame counter
# (scripts/peer/present_counter.c, preloaded): process CPU per shown frame after the first frames
# (ours 120; the peer 300, past its level title, which a pressed Return ends), and the ratio of the
# medians. The peer is not installed by anything here (apt-get install supertux); measurement only.
#   scripts/peer-bench.sh [ROUNDS] [PLAYTEST]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
playtest="${2:-$root/build/playtest}"
peer=/usr/games/supertux2
level=/usr/share/games/supertux2/levels/world2/going_underground.stl
[[ -x "$peer" && -f "$level" ]] || { echo "the peer is not installed (apt-get install supertux)" >&2; exit 2; }
command -v cc >/dev/null || { echo "no C compiler for the frame counter" >&2; exit 2; }
work="$(mktemp -d)"
# shellcheck source=lib/xvfb.sh
source "$root/scripts/lib/xvfb.sh"
trap 'rm -rf "$work"; xvfb_stop' EXIT
cc -O2 -shared -fPIC -o "$work/counter.so" "$root/scripts/peer/present_counter.c" -ldl
xvfb_start
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
median() { sed -n 's/.*cpu ms median \([0-9.]*\).*/\1/p' "$1"; }
for r in $(seq "$rounds"); do
  rm -f "$work/ours.txt" "$work/peer.txt"
  SDL_RENDER_DRIVER=software LD_PRELOAD="$work/counter.so" PRESENT_SKIP=120 PRESENT_OUT="$work/ours.txt" \
    "$playtest" open Level_1 --frames 100000 >/dev/null 2>&1 || true
  mkdir -p "$work/peer-home"
  SUPERTUX2_USER_DIR="$work/peer-home" SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    LD_PRELOAD="$work/counter.so" PRESENT_KEY=1 PRESENT_SKIP=300 PRESENT_OUT="$work/peer.txt" \
    timeout 120 "$peer" --renderer sdl -g 1136x640 -w --disable-sound --disable-music "$level" >/dev/null 2>&1 || true
  if [[ ! -s "$work/ours.txt" || ! -s "$work/peer.txt" ]]; then
    echo "round $r: a run ended before its frames were counted" >&2
    exit 1
  fi
  printf 'round %s, load %s\n  ours: %s\n  peer: %s\n  ours / peer: %s\n' "$r" "$(cut -d' ' -f1 /proc/loadavg)" \
    "$(cat "$work/ours.txt")" "$(cat "$work/peer.txt")" \
    "$(python3 -c "print('%.2f' % ($(median "$work/ours.txt") / $(median "$work/peer.txt")))")"
done
