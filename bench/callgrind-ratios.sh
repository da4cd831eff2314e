#!/usr/bin/env bash
# Instructions per board step against the grid reference, counted by callgrind: unlike times on
# a shared machine they repeat from run to run (they leave out cache misses, which times show).
# Usage: bench/callgrind-ratios.sh [build dir] [benchmark filter regex] [measured steps]
set -euo pipefail
build="${1:-build}"
filter="${2:-BM_Grid(Busy/57|AtRest|Lava)}"
# Two restarts of the busy boards, and the lava's spreading pass several times over.
export KRUMBEL_BENCH_STEPS="${3:-400}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
names=$("$build/krumbel_bench" --benchmark_list_tests | grep -E "$filter")
for name in $names; do
  file="$out/$(echo "$name" | tr '/' '_').cg"
  valgrind --tool=callgrind --callgrind-out-file="$file" "$build/krumbel_bench" \
    --benchmark_filter="^${name}\$" >/dev/null 2>&1
  report=$(callgrind_annotate --inclusive=yes "$file" 2>/dev/null)
  # The call lines ("=> ...") give each measured step's inclusive count.
  engine=$(awk '/=> .*MeasuredEngineStep/ { gsub(",", "", $1); print $1; exit }' <<<"$report")
  grid=$(awk '/=> .*MeasuredGridStep/ { gsub(",", "", $1); print $1; exit }' <<<"$report")
  awk -v n="$name" -v e="$engine" -v g="$grid" \
    'BEGIN { printf "%-22s engine %14.0f  grid %12.0f  ratio %6.2f\n", n, e, g, e / g }'
done
