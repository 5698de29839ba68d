#!/usr/bin/env bash
# Builds the browser build's libraries with emscripten from Debian's own source packages:
# SDL2, SDL2_image, freetype + SDL2_ttf, SDL2_mixer, pugixml and SQLite's amalgamation. (Box2D
# is compiled by the game's own CMake build, from the same source package in both builds.)
# Only what the game uses is built: SDL with the browser's own drivers, PNG pictures, WAV and
# Ogg sounds, TrueType fonts. The score server's client (libcurl, OpenSSL) is left out: a page
# opens no sockets, so the browser build keeps the boards of its own saves.
#
# Usage: build-web-deps.sh DIR. The libraries are kept in a cache outside the clone
# (YOKUS_WEB_CACHE, by default ~/.cache/yokus-web), in a folder named after this script, the
# emscripten version and the Debian source versions; DIR/prefix links to it and DIR/src holds
# the sources and logs of a build.
set -euo pipefail
out=$(realpath -m "${1:?usage: build-web-deps.sh DIR}")
jobs=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs   # emcc's own JavaScript tools need acorn from Debian
packages=(libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer pugixml sqlite3)
# No fused a*b+c, so the libraries round as the native build does.
flags="-O2 -ffp-contract=off"

versions=$(for p in "${packages[@]}"; do
  echo "$p $(apt-cache showsrc --only-source "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)"
done)
key=$( (cat "$0"; emcc --version | head -1; echo "$versions") | sha1sum | cut -c1-16)
cache=${YOKUS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/yokus-web}
prefix="$cache/$key"
mkdir -p "$out"
if [ -d "$prefix" ]; then
  ln -sfn "$prefix" "$out/prefix"
  echo "Browser libraries from the cache: $prefix"
  exit 0
fi
src="$out/src"
partial="$prefix.partial-$$"
rm -rf "$src" "$partial"
mkdir -p "$src" "$partial/lib" "$partial/include/SDL2"
trap 'rm -rf "$partial"' EXIT

# build PACKAGE HOW: unpacks Debian's source package and builds it, its output in a log.
build() {
  local package=$1 how=$2 start=$SECONDS dir
  local log="$src/$package.log"
  (cd "$src" && apt-get source -qq "$package" >"$log" 2>&1) || { cat "$log" >&2; exit 1; }
  dir=$(find "$src" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*")
  "$how" "$dir" >>"$log" 2>&1 || { tail -40 "$log"; echo "building $package failed: see $log" >&2; exit 1; }
  echo "  built $package in $((SECONDS - start)) s"
}

# compile LIBRARY FLAGS… -- SOURCES…: every source at once, JOBS at a time, into one archive.
# The libraries' own build systems test the compiler one program at a time, and each test links
# a whole emscripten program: SDL2's CMake alone spent over ten minutes of two cores on that.
compile() {
  local lib=$1; shift
  local extra=()
  while [ "$1" != "--" ]; do extra+=("$1"); shift; done; shift
  local objects="$src/objects-$lib"
  mkdir -p "$objects"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'o="$1/$(echo "$2" | tr / _).o"; shift 2; emcc "$@" -c "$0" -o "$o"' {} "$objects" {} $flags -w "${extra[@]}"
  emar rcs "$partial/lib/lib$lib.a" "$objects"/*.o
}

# SDL2 as emscripten's own port builds it: its sources for the browser's drivers, with the
# configuration header SDL ships for emscripten.
sdl2() {
  local s=$1/src d
  local dirs=(. atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten loadso/dlopen locale
    locale/emscripten misc misc/emscripten power power/emscripten render render/software
    render/opengles2 sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
    video/emscripten video/dummy video/yuv2rgb)
  local sources=() f
  for d in "${dirs[@]}"; do
    for f in "$s/$d"/*.c; do
      [ "$(basename "$f")" = imKStoUCS.c ] || sources+=("$f")  # the X11 keyboard's table
    done
  done
  compile SDL2 -I"$1/include" -- "${sources[@]}"
  cp "$1"/include/*.h "$partial/include/SDL2/"
}

freetype() {
  emcmake cmake -S "$1" -B "$1/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$partial" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$1/build-web" -j "$jobs"
  cmake --install "$1/build-web"
}

# PNG through the bundled stb_image (and miniz for saving): no libpng or zlib.
sdl2_image() {
  compile SDL2_image -I"$partial/include/SDL2" -DLOAD_PNG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 -- "$1"/IMG*.c
  cp "$1/SDL_image.h" "$partial/include/SDL2/"
}

sdl2_ttf() {
  compile SDL2_ttf -I"$partial/include/SDL2" -I"$partial/include/freetype2" -DTTF_USE_HARFBUZZ=0 -- "$1/SDL_ttf.c"
  cp "$1/SDL_ttf.h" "$partial/include/SDL2/"
}

# WAV, and Ogg through the bundled stb_vorbis.
sdl2_mixer() {
  compile SDL2_mixer -I"$partial/include/SDL2" -I"$1/include" -I"$1/src" -I"$1/src/codecs" \
    -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -- "$1"/src/*.c "$1"/src/codecs/*.c
  cp "$1/include/SDL_mixer.h" "$partial/include/SDL2/"
}

pugixml() {
  compile pugixml -- "$1/src/pugixml.cpp"
  cp "$1/src/pugixml.hpp" "$1/src/pugiconfig.hpp" "$partial/include/"
}

# SQLite's source package is its full tree: its own tools (a native build) make the amalgamation.
sqlite_amalgamation() {
  mkdir -p "$1/amalgamation"
  (cd "$1/amalgamation" && ../configure --disable-tcl && make sqlite3.c)
  compile sqlite3 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -- "$1/amalgamation/sqlite3.c"
  cp "$1/amalgamation/sqlite3.h" "$1/amalgamation/sqlite3ext.h" "$partial/include/"
}

echo "Building the browser build's libraries with emscripten into $prefix"
# SQLite is mostly one long compile: it runs beside the others.
build sqlite3 sqlite_amalgamation &
sqlite=$!
build libsdl2 sdl2
build freetype freetype
build libsdl2-image sdl2_image
build libsdl2-ttf sdl2_ttf
build libsdl2-mixer sdl2_mixer
build pugixml pugixml
wait "$sqlite"
mv "$partial" "$prefix"
ln -sfn "$prefix" "$out/prefix"
