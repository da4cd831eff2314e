# The layers of the program and whom each may use. The build links each layer's library to
# exactly these, and CheckLayers.cmake fails the build when a file includes a header of any
# other layer (docs/layers.md draws the picture). A layer's files are every .cpp below its folder.
set(KRUMBEL_LAYERS platform level pixelart board settings online gameplay editor content shell)
set(KRUMBEL_LAYER_platform_DIR src/platform)
set(KRUMBEL_LAYER_platform_USES "")
# The level model is plain data on the standard library alone, so the server links it too.
set(KRUMBEL_LAYER_level_DIR src/level)
set(KRUMBEL_LAYER_level_USES "")
# The element art as plain pixel buffers, also on the standard library alone: the game turns it
# into textures, the server draws board previews with it.
set(KRUMBEL_LAYER_pixelart_DIR src/pixelart)
set(KRUMBEL_LAYER_pixelart_USES "")
set(KRUMBEL_LAYER_board_DIR src/board)
set(KRUMBEL_LAYER_board_USES level platform)
set(KRUMBEL_LAYER_settings_DIR src/settings)
set(KRUMBEL_LAYER_settings_USES platform)
set(KRUMBEL_LAYER_online_DIR src/online)
set(KRUMBEL_LAYER_online_USES level settings platform server)
set(KRUMBEL_LAYER_gameplay_DIR src/gameplay)
set(KRUMBEL_LAYER_gameplay_USES level board online settings platform)
set(KRUMBEL_LAYER_editor_DIR src/editor)
set(KRUMBEL_LAYER_editor_USES level gameplay board online settings platform)
set(KRUMBEL_LAYER_content_DIR src/content)
set(KRUMBEL_LAYER_content_USES level pixelart editor gameplay board online settings platform)
set(KRUMBEL_LAYER_shell_DIR src/shell)
set(KRUMBEL_LAYER_shell_USES level pixelart content editor gameplay board online settings platform server)
# The program's entry point wires everything together.
set(KRUMBEL_LAYER_main_DIR src/main.cpp)
set(KRUMBEL_LAYER_main_USES shell content editor gameplay board online settings level pixelart platform server)
# The HTTP server is its own program; the game links it to run an embedded copy.
set(KRUMBEL_LAYER_server_DIR server)
set(KRUMBEL_LAYER_server_USES level pixelart platform)

# Inside the engine layer: the window backend and the windowed loop are private to the loop and
# the entry point, so everything else in the engine runs headless.
set(KRUMBEL_PLATFORM_PRIVATE_PARTS platform/sdl platform/app platform/web)
set(KRUMBEL_PLATFORM_PRIVATE_USERS src/platform/sdl src/platform/app src/platform/web src/main.cpp)

# Third-party headers and the only folders that may include them.
set(KRUMBEL_THIRD_PARTY SDL curl sqlite3 nlohmann openssl httplib pqxx libpq emscripten png)
set(KRUMBEL_THIRD_PARTY_SDL_PATTERN "^SDL2?/|^SDL[_.]")
set(KRUMBEL_THIRD_PARTY_SDL_USERS src/platform/sdl)
set(KRUMBEL_THIRD_PARTY_curl_PATTERN "^curl/")
set(KRUMBEL_THIRD_PARTY_curl_USERS src/platform/services server)
set(KRUMBEL_THIRD_PARTY_sqlite3_PATTERN "^sqlite3")
set(KRUMBEL_THIRD_PARTY_sqlite3_USERS src/platform/services server)
set(KRUMBEL_THIRD_PARTY_nlohmann_PATTERN "^nlohmann/")
set(KRUMBEL_THIRD_PARTY_nlohmann_USERS src/platform/services server)
set(KRUMBEL_THIRD_PARTY_openssl_PATTERN "^openssl/")
set(KRUMBEL_THIRD_PARTY_openssl_USERS src/platform/services server)
set(KRUMBEL_THIRD_PARTY_httplib_PATTERN "^httplib")
set(KRUMBEL_THIRD_PARTY_httplib_USERS server)
set(KRUMBEL_THIRD_PARTY_pqxx_PATTERN "^pqxx/")
set(KRUMBEL_THIRD_PARTY_pqxx_USERS server)
set(KRUMBEL_THIRD_PARTY_libpq_PATTERN "^libpq-fe|^postgresql/")
set(KRUMBEL_THIRD_PARTY_libpq_USERS server)
set(KRUMBEL_THIRD_PARTY_emscripten_PATTERN "^emscripten")
set(KRUMBEL_THIRD_PARTY_emscripten_USERS src/platform/web)
set(KRUMBEL_THIRD_PARTY_png_PATTERN "^png\\.h$|^libpng")
set(KRUMBEL_THIRD_PARTY_png_USERS server)
