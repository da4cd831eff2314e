#!/usr/bin/env bash
# Builds the parser fuzzers, the server's request fuzzer and its HTTP head fuzzer with clang in
# ./build-fuzz and runs each for SECONDS (default 60). New inputs collect in build-fuzz/corpus-*;
# crashes are written to build-fuzz/. Copy a find worth keeping into tests/corpus/board,
# tests/corpus/input, server/fuzz/corpus or server/fuzz/head-corpus, where the test suite
# replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"
"$root/scripts/install-deps.sh" --fuzz
# Debian's clang-14 package installs clang++-14; a plain clang++ (or CXX) serves as well.
cxx="${CXX:-$(command -v clang++-14 || command -v clang++ || true)}"
[ -n "$cxx" ] || { echo "fuzz.sh: no clang++ found" >&2; exit 1; }
CXX="$cxx" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRUMBEL_FUZZ=ON \
  -DKRUMBEL_TESTS=OFF -DKRUMBEL_BENCH=OFF -DKRUMBEL_WERROR="${KRUMBEL_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target krumbel_fuzz_board krumbel_fuzz_input krumbel_server_fuzz \
  krumbel_server_head_fuzz
for name in board input; do
  mkdir -p "$build/corpus-$name"
  "$build/fuzz/krumbel_fuzz_$name" -max_total_time="$seconds" -max_len=65536 \
    -artifact_prefix="$build/" "$build/corpus-$name" "$root/tests/corpus/$name"
done
mkdir -p "$build/corpus-server"
"$build/server/fuzz/krumbel_server_fuzz" -max_total_time="$seconds" -max_len=1024 \
  -artifact_prefix="$build/" "$build/corpus-server" "$root/server/fuzz/corpus"
mkdir -p "$build/corpus-head"
"$build/server/fuzz/krumbel_server_head_fuzz" -max_total_time="$seconds" -max_len=16384 \
  -artifact_prefix="$build/" "$build/corpus-head" "$root/server/fuzz/head-corpus"
