#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
# The build's own output goes to build/play-build.log; the terminal shows its progress on one
# line, and the log's last lines if it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The same folder and settings as scripts/test.sh, so switching between them rebuilds nothing.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log="$root/build/play-build.log"

# Turns the build's "[ 42%] ..." lines into one line of progress on a terminal.
show_progress() {
  local line percent shown=""
  while IFS= read -r line; do
    [[ "$line" =~ ^\[\ *([0-9]+)%\]\ (Building|Linking) ]] || continue
    percent="${BASH_REMATCH[1]}"
    [ -t 1 ] && printf '\rbuilding the game: %3s%%' "$percent"
    shown=1
  done
  if [ -n "$shown" ] && [ -t 1 ]; then printf '\rbuilding the game: done\n'; fi
  return 0
}

if ! cmake --build "$root/build" -j"$(nproc)" --target krumbel 2>&1 | tee "$log" | show_progress
then
  echo "The build failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
exec "$root/build/krumbel" "$@"
