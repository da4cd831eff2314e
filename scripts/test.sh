#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suites, then the
# web build with its browser test.
# With --sanitize the native build runs under AddressSanitizer and UBSan in its own folder (and
# the web build is left out).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
web=1
if [ "${1:-}" = "--sanitize" ]; then
  web=0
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
# Chromium and playwright-core for the browser tests: the server's web pages (a ctest,
# ServerSitePagesInChromium) and the web build's (below).
"$root/scripts/install-deps.sh" --web
if ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
fi
(cd "$root/server/tests/web" && npm ci --no-audit --no-fund --silent)
cd "$build"
# The server's storage and endpoint suites run on SQLite and on a throw-away PostgreSQL cluster.
"$root/scripts/with-postgres.sh" ctest --output-on-failure -j"$(nproc)"
[ "$web" = 1 ] || exit 0

# The web build: its libraries are built from Debian's sources once and cached outside the clone
# (~/.cache/krumbel/web), about 4 minutes the first time, then only the game is built.
KRUMBEL_JOBS="${KRUMBEL_JOBS:-$(nproc)}" "$root/scripts/web.sh"
cd "$root/tests/web"
npm ci --no-audit --no-fund --silent
node --test "$root/tests/web/"
