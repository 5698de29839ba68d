# The browser build's libraries, made by scripts/build-web-deps.sh from Debian's source packages,
# under the same target names as the native build's packages. GL ES 2 and EGL come with emscripten.
set(YOKUS_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Prefix of the libraries built for the browser")
function(yokus_web_library target archive)
  if(NOT EXISTS ${YOKUS_WEB_DEPS}/lib/${archive})
    message(FATAL_ERROR "${YOKUS_WEB_DEPS}/lib/${archive} is missing: run scripts/build-web-deps.sh first (make web does)")
  endif()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${YOKUS_WEB_DEPS}/lib/${archive};${ARGN}"
    INTERFACE_INCLUDE_DIRECTORIES "${YOKUS_WEB_DEPS}/include;${YOKUS_WEB_DEPS}/include/SDL2")
endfunction()
yokus_web_library(SDL2::SDL2 libSDL2.a)
yokus_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
yokus_web_library(yokus_web_freetype libfreetype.a)
yokus_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 yokus_web_freetype)
yokus_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
yokus_web_library(pugixml::pugixml libpugixml.a)
yokus_web_library(SQLite::SQLite3 libsqlite3.a)
add_library(OpenGL::EGL INTERFACE IMPORTED)
add_library(OpenGL::GLES2 INTERFACE IMPORTED)

# What emscripten's libc++ 13 lacks of C++20 (<coroutine>, std::bit_cast, float to_chars and
# from_chars) comes from one header that every source includes first.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/web/compat)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/web/compat/web_compat.h"
  -Wno-deprecated-experimental-coroutine)
