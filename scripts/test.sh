#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With --sanitize the build runs under AddressSanitizer and UBSan in its own folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags=(-DCMAKE_BUILD_TYPE=Debug -DKRUMBEL_SANITIZE=ON -DKRUMBEL_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Mesa's OpenGL drivers leak when they are unloaded, which LeakSanitizer would blame on us;
  # the SDL renderer stays on its software driver here.
  export SDL_RENDER_DRIVER=software
fi
# CI sets KRUMBEL_WERROR=ON so that a warning fails the build.
flags+=(-DKRUMBEL_WERROR="${KRUMBEL_WERROR:-OFF}")
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
# The server's storage and endpoint suites run on SQLite and on a throw-away PostgreSQL cluster.
"$root/scripts/with-postgres.sh" ctest --output-on-failure -j"$(nproc)"
