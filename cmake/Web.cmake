# The browser build's libraries and page (included by CMakeLists.txt when KRUMBEL_WEB is on).
# scripts/web.sh builds SDL2, FreeType, SDL2_ttf, SDL2_mixer and SDL2_image from Debian's
# sources into KRUMBEL_WEB_PREFIX and links Debian's JSON headers there.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "KRUMBEL_WEB needs emscripten's toolchain: run scripts/web.sh")
endif()
set(KRUMBEL_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the web build's libraries")
find_package(SDL2 CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# SDL2_image's package asks for libpng whenever PNG is on, though stb_image and miniz stand in
# for it in this build; an empty target answers for it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
target_include_directories(krumbel_platform SYSTEM PRIVATE ${KRUMBEL_WEB_PREFIX}/include
                                                        ${KRUMBEL_WEB_PREFIX}/include/SDL2)
target_link_libraries(krumbel_platform PRIVATE SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static
                                               SDL2_mixer::SDL2_mixer-static
                                               SDL2_image::SDL2_image-static freetype)

# Standard headers that emscripten's libc++ lacks, for every layer (they all use the platform).
target_include_directories(krumbel_platform SYSTEM BEFORE PUBLIC
                           ${CMAKE_SOURCE_DIR}/cmake/web-compat)

set(KRUMBEL_WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/page)
set(KRUMBEL_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where DejaVu Sans is found")

# The game as play/krumbel.js, .wasm and .data (the fonts), beside the page, which names them
# with a hash of their contents so that browsers may keep them for good; every file also as .gz.
function(krumbel_web_page target)
  set(play ${CMAKE_BINARY_DIR}/play)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${play} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    # SDL's audio calls these helpers of emscripten's library from its own JS (a file, since
    # CMake's link scripts would double their "$").
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${KRUMBEL_WEB_PAGE_DIR}/sdl-helpers.json
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,allocateUTF8,addRunDependency,removeRunDependency
    --pre-js ${KRUMBEL_WEB_PAGE_DIR}/pre.js
    "SHELL:--preload-file ${KRUMBEL_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${KRUMBEL_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${KRUMBEL_WEB_PAGE_DIR}/pre.js)
  add_custom_command(OUTPUT ${play}/index.html
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${KRUMBEL_WEB_PAGE_DIR} -DPLAY_DIR=${play}
            -P ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
    DEPENDS ${target} ${KRUMBEL_WEB_PAGE_DIR}/index.html ${CMAKE_SOURCE_DIR}/cmake/WebPage.cmake
    COMMENT "Writing the web page")
  add_custom_target(krumbel_web ALL DEPENDS ${play}/index.html)
endfunction()
