#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DKRUMBEL_TESTS=OFF -DKRUMBEL_BENCH=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target krumbel
exec "$root/build/krumbel" "$@"
