#!/usr/bin/env bash
# Builds the browser build's libraries with emscripten from Debian's own source packages:
# SDL2, SDL2_image, freetype + SDL2_ttf, SDL2_mixer, Box2D, pugixml and SQLite's amalgamation.
# Usage: build-web-deps.sh DIR  — sources go to DIR/src, the static libraries and headers to
# DIR/prefix. A stamp named after this script's hash lets the next run skip the whole build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${1:?usage: build-web-deps.sh DIR}")
stamp="$out/.built-$(sha1sum "$0" | cut -c1-12)"
if [ -f "$stamp" ]; then
  echo "Web libraries already built in $out"
  exit 0
fi
jobs=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs   # emcc's own JavaScript tools need acorn from Debian
src="$out/src"
prefix="$out/prefix"
rm -rf "$out"
mkdir -p "$src" "$prefix"
cd "$src"
echo "Fetching Debian's source packages"
apt-get source -qq libsdl2 libsdl2-image freetype libsdl2-ttf libsdl2-mixer box2d pugixml sqlite3 >apt-source.log 2>&1 ||
  { cat apt-source.log; exit 1; }

# The same options as the game itself: no contraction of a*b+c, so results match the native build.
flags="-O2 -ffp-contract=off"
cmake_lib() {  # folder, then that library's own options
  local dir=$1; shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$dir.log" 2>&1 || { tail -40 "$dir.log"; exit 1; }
  cmake --build "$dir/build-web" -j "$jobs" >>"$dir.log" 2>&1 || { tail -40 "$dir.log"; exit 1; }
  cmake --install "$dir/build-web" >>"$dir.log" 2>&1 || { tail -40 "$dir.log"; exit 1; }
  echo "  built $(basename "$dir")"
}
echo "Building them with emscripten into $prefix"
cmake_lib libsdl2-[0-9]*/ -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype-[0-9]*/ -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# The image and mixer libraries use their own bundled decoders (stb_image with miniz, dr_* and stb_vorbis).
cmake_lib libsdl2-image-[0-9]*/ -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF
cmake_lib libsdl2-ttf-[0-9]*/ -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib libsdl2-mixer-[0-9]*/ -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
cmake_lib box2d-[0-9]*/ -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
cmake_lib pugixml-[0-9]*/ -DPUGIXML_BUILD_TESTS=OFF

# SQLite's source package is its full tree: its own tools (a native build) make the amalgamation.
sqlite=$(echo "$src"/sqlite3-*/)
mkdir -p "$sqlite/amalgamation"
(cd "$sqlite/amalgamation" && ../configure --disable-tcl >"$sqlite/../sqlite.log" 2>&1 &&
  make sqlite3.c >>"$sqlite/../sqlite.log" 2>&1) || { tail -40 "$src/sqlite.log"; exit 1; }
emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$sqlite/amalgamation/sqlite3.c" -o "$sqlite/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$sqlite/sqlite3.o"
cp "$sqlite/amalgamation/sqlite3.h" "$sqlite/amalgamation/sqlite3ext.h" "$prefix/include/"
echo "  built sqlite3"
touch "$stamp"
