#!/bin/sh
# The whole story in one data folder from a new game: the chapter routes of this folder are played
# in order (chapter_1, chapter_2, ... or their _touch twins), each on what the one before left in
# the folder rather than on its kept save, and each fresh end save must equal its kept one.
#
# A chapter joins the chain once its header starts it from the kept end save of the chapter
# before (chapter one from a new game, with no save); the chain ends before the first chapter that
# does not, one still started from a stand-in save, so it grows as the chapters are chained.
#
#   chain.sh PLAYTEST [FORM]      FORM "touch" plays the _touch twins
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 PLAYTEST [touch]" >&2
  exit 2
fi
playtest=$1
suffix=""
[ "${2:-}" = touch ] && suffix=_touch
story=$(cd "$(dirname "$0")" && pwd)
routes=$(dirname "$story")

data=$(mktemp -d "${TMPDIR:-/tmp}/houndfall-chain.XXXXXX")
trap 'rm -rf "$data"' EXIT INT TERM

# The value of one option of a route's header line, or nothing.
option() {
  sed -n "s/^run:.*[{ ,]$2: *\([^,} ]*\).*/\1/p" "$1" | head -n 1
}

n=1
before=""      # the kept end save of the chapter before, as headers name it
played=0
while [ -f "$story/chapter_$n$suffix.yaml" ]; do
  route="$story/chapter_$n$suffix.yaml"
  save=$(option "$route" save)
  if [ "$save" != "$before" ]; then
    echo "chain: chapter $n starts from '${save:-a new game}', not from chapter $((n - 1))'s end save: the chain ends here"
    break
  fi
  end=$(option "$route" endSave)
  if [ -z "$end" ]; then
    echo "chain: chapter $n keeps no end save, so no chapter can follow it" >&2
    exit 1
  fi
  # --ignore-header: the route's own header would start it from its kept save, not from the folder.
  set -- run "$route" --ignore-header --data-dir "$data" --end-save "$routes/$end"
  for name in language platform seed; do
    value=$(option "$route" "$name")
    [ -n "$value" ] && set -- "$@" "--$name" "$value"
  done
  echo "chain: chapter $n ($(basename "$route"))"
  started=$(date +%s)
  if ! "$playtest" "$@"; then
    echo "chain: chapter $n failed on the story played so far" >&2
    exit 1
  fi
  echo "chain: chapter $n passed in $(($(date +%s) - started)) s"
  played=$((played + 1))
  before=$end
  n=$((n + 1))
done

if [ "$played" -eq 0 ]; then
  echo "chain: no chapter of $story$suffix starts from a new game" >&2
  exit 1
fi
echo "chain: $played chapter(s) played in order"
