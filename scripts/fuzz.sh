#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (ASan and UBSan too) into build-fuzz/ and runs
# each from its seed corpus in fuzz/corpus/. test.sh runs a fixed number of inputs per target;
# a longer hunt:  scripts/fuzz.sh --seconds 600 [TARGET...]   (targets: save tables wire scene).
# A finding stops the run with the input that caused it in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=100000
seconds=""
targets=()
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=(save tables wire scene)

CC=clang CXX=clang++ HOUNDFALL_BUILD_DIR="$root/build-fuzz" \
HOUNDFALL_CMAKE_OPTIONS="-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOUNDFALL_FUZZ=ON -DHOUNDFALL_WERROR=OFF" \
  source "$root/scripts/setup.sh"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
findings="$root/build-fuzz/findings"
mkdir -p "$findings"
for target in "${targets[@]}"; do
  # Mutations grow in a scratch corpus; the seeds in the repository stay as they are.
  work="$root/build-fuzz/corpus/$target"
  mkdir -p "$work"
  limit=(-runs="$runs")
  [[ -n "$seconds" ]] && limit=(-max_total_time="$seconds")
  log="$root/build-fuzz/fuzz_$target.log"
  if ! "$root/build-fuzz/fuzz_$target" "${limit[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz $target: a finding (see $findings)" >&2
    exit 1
  fi
  done_runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  echo "fuzz $target: $done_runs inputs, no finding"
done
