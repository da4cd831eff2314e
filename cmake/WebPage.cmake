# Writes the web build's page into PLAY_DIR from PAGE_DIR/index.html: the game's files are named
# with a hash of their contents (so browsers may keep them for good and a new build is fetched
# at once), and every file gets a gzip copy beside it, which the server sends to browsers that
# take it. Run as: cmake -DPAGE_DIR=... -DPLAY_DIR=... -P cmake/WebPage.cmake
cmake_minimum_required(VERSION 3.20)
set(versions "")
foreach(name krumbel.wasm krumbel.data)
  file(SHA256 ${PLAY_DIR}/${name} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  string(APPEND versions "\"${name}\": \"${hash}\", ")
endforeach()
string(REGEX REPLACE ", $" "" versions "${versions}")
set(KRUMBEL_VERSIONS "{${versions}}")
file(SHA256 ${PLAY_DIR}/krumbel.js KRUMBEL_JS_VERSION)
string(SUBSTRING ${KRUMBEL_JS_VERSION} 0 16 KRUMBEL_JS_VERSION)
configure_file(${PAGE_DIR}/index.html ${PLAY_DIR}/index.html @ONLY)
foreach(name index.html krumbel.js krumbel.wasm krumbel.data)
  file(REMOVE ${PLAY_DIR}/${name}.gz)
  file(ARCHIVE_CREATE OUTPUT ${PLAY_DIR}/${name}.gz PATHS ${PLAY_DIR}/${name} FORMAT raw
       COMPRESSION GZip COMPRESSION_LEVEL 9)
endforeach()
