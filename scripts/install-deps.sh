#!/usr/bin/env bash
# Installs the Debian packages the game, its server, its tests and benchmarks need (only those
# missing). --server-bench adds the load generator and nginx, --fuzz clang and the runtime of the
# fuzzers, --web the browser of the web build's and the server's web pages' tests.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libcurl4-openssl-dev ca-certificates libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcpp-httplib-dev libpqxx-dev libssl-dev libpng-dev postgresql
  clang-format clang-tidy
)
for option in "$@"; do
  case "$option" in
    --server-bench) packages+=(wrk nginx curl) ;;
    --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    # The web build's browser test (scripts/web.sh installs the compiler itself).
    --web) packages+=(chromium) ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
