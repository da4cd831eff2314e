#!/usr/bin/env bash
# Builds the browser version of the game (WebAssembly, Debian's emscripten) into build-web/,
# whose play/ folder krumbel-server serves at play/ under its base path.
#
# Emscripten's own library ports download from the internet, so the libraries the platform
# layer needs (SDL2, FreeType, SDL2_ttf, SDL2_mixer, SDL2_image) are built here from Debian's source
# packages, fetched with apt-get from the same archive the machine's packages come from,
# through a private apt configuration (nothing in /etc is changed). They are built once into a
# cache (KRUMBEL_WEB_CACHE, default ~/.cache/krumbel/web) and reused by later runs.
#
#   scripts/web.sh [--deps-only] [--clean-deps] [--debug]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
cache="${KRUMBEL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/krumbel/web}"
build="${KRUMBEL_WEB_BUILD:-$root/build-web}"
jobs="${KRUMBEL_JOBS:-4}"
deps_only=0
build_type=Release
for option in "$@"; do
  case "$option" in
    --deps-only) deps_only=1 ;;
    --clean-deps) rm -rf "$cache" ;;
    --debug) build_type=Debug ;;
    *) echo "web.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

# Debian's packages: the compiler, dpkg-source for unpacking sources, the font shipped in the
# page, and the JSON headers (header-only, used as they are).
need=(emscripten dpkg-dev fonts-dejavu-core nlohmann-json3-dev cmake)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node modules, which a
# Node.js from elsewhere does not search.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The source packages, by the names Debian gives them, with the versions this script knows to
# build; a machine whose archive has others uses those.
prefix="$cache/prefix"
mkdir -p "$cache/src" "$prefix"

apt_private() {
  local apt="$cache/apt"
  mkdir -p "$apt/lists/partial" "$apt/sources.d" "$apt/archives/partial"
  : >"$apt/empty.list"
  # Every "deb" entry of the machine, as "deb-src" of the same archive.
  : >"$apt/sources.d/krumbel-src.list"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.d/krumbel-src.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.d/$(basename "$f")"
  done
  apt_options=(-o "Dir::Etc::SourceList=$apt/empty.list" -o "Dir::Etc::SourceParts=$apt/sources.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt" -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=1")
  apt-get "${apt_options[@]}" -qq update
}

# Unpacks source package $1 into $cache/src/$1 (Debian's patches applied) unless it is there.
fetch() {
  local name="$1" dir="$cache/src/$1"
  [ -f "$dir/.unpacked" ] && return
  [ -n "${apt_options+x}" ] || apt_private
  rm -rf "$dir" "$cache/src/dl-$name"
  mkdir -p "$cache/src/dl-$name"
  (cd "$cache/src/dl-$name" && apt-get "${apt_options[@]}" -qq source --download-only "$name" &&
    dpkg-source --no-check -x --skip-debianization ./*.dsc unpacked >/dev/null)
  mv "$cache/src/dl-$name/unpacked" "$dir"
  basename "$cache/src/dl-$name"/*.dsc .dsc >"$dir/.unpacked"
  rm -rf "$cache/src/dl-$name"
}

# Configures, builds and installs source package $1 into the prefix with CMake options $2...
build_dep() {
  local name="$1"
  shift
  [ -f "$prefix/.built-$name" ] && return
  fetch "$name"
  echo "== $name ($(cat "$cache/src/$name/.unpacked"))"
  local out="$cache/build/$name"
  rm -rf "$out"
  emcmake cmake -S "$cache/src/$name" -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log"; exit 1; }
  cmake --build "$out" -j"$jobs" >>"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log"; exit 1; }
  cmake --install "$out" >>"$cache/build-$name.log" 2>&1 ||
    { tail -30 "$cache/build-$name.log"; exit 1; }
  touch "$prefix/.built-$name"
}

started=$(date +%s)
build_dep libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
build_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_dep libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game synthesises its sounds and music, so the mixer needs no decoder.
build_dep libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF
# Only for writing PNG files (stb_image reads, miniz writes): no image library behind it.
build_dep libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON
# The JSON headers are used from Debian's package, seen alone so that no other system header
# reaches the emscripten build.
mkdir -p "$prefix/include"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
echo "dependencies ready in $(($(date +%s) - started)) s ($prefix)"
[ "$deps_only" -eq 1 ] && exit 0

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$build_type" -DKRUMBEL_WEB=ON \
  -DKRUMBEL_WEB_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DKRUMBEL_TESTS=OFF -DKRUMBEL_BENCH=OFF ${KRUMBEL_WERROR:+-DKRUMBEL_WERROR=$KRUMBEL_WERROR} >/dev/null
cmake --build "$build" -j"$jobs" --target krumbel_web
echo "web build ready in $(($(date +%s) - started)) s: $build/play/"
