#!/usr/bin/env bash
# Builds the browser build's libraries with emscripten from Debian's own source packages:
# SDL2, SDL2_image, freetype + SDL2_ttf, SDL2_mixer, Box2D, pugixml, OpenSSL's libcrypto, libcurl,
# SQLite's amalgamation and nlohmann's JSON headers. Usage: build-web-deps.sh DIR — sources go to DIR/src, the static libraries and
# headers to DIR/prefix. Each library leaves a stamp named after its options, so the next run
# skips what is built already.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath -m "${1:?usage: build-web-deps.sh DIR}")
jobs=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs   # emcc's own JavaScript tools need acorn from Debian
src="$out/src"
prefix="$out/prefix"
mkdir -p "$src" "$prefix/lib" "$prefix/include"
# The same options as the game itself: no contraction of a*b+c, as in the native build.
flags="-O2 -ffp-contract=off"

# build PACKAGE HOW [OPTIONS…]: unpacks Debian's source package and builds it unless its stamp is there.
build() {
  local package=$1 how=$2; shift 2
  local stamp="$out/.built-$package-$(echo "$flags $how $*" | sha1sum | cut -c1-12)"
  [ -f "$stamp" ] && return 0
  local dir log="$src/$package.log"
  dir=$(bash "$here/fetch-debian-source.sh" "$package" "$src")
  "$how" "$dir" "$@" >"$log" 2>&1 || { tail -40 "$log"; echo "building $package failed: see $log" >&2; exit 1; }
  touch "$stamp"
  echo "  built $package"
}

with_cmake() {
  local dir=$1; shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$dir/build-web" -j "$jobs"
  cmake --install "$dir/build-web"
}

# SQLite's source package is its full tree: its own tools (a native build) make the amalgamation.
sqlite_amalgamation() {
  local dir=$1
  mkdir -p "$dir/amalgamation"
  (cd "$dir/amalgamation" && ../configure --disable-tcl && make sqlite3.c)
  emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$dir/amalgamation/sqlite3.c" -o "$dir/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$dir/sqlite3.o"
  cp "$dir/amalgamation/sqlite3.h" "$dir/amalgamation/sqlite3ext.h" "$prefix/include/"
}

# Only libcrypto, for the score server's request signatures: plain C, no threads or sockets.
openssl_crypto() {
  local dir=$1
  (cd "$dir" && ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests no-module \
     no-afalgeng no-ui-console no-sock no-async no-secure-memory $flags CC=emcc AR=emar RANLIB=emranlib &&
   make -j "$jobs" build_generated && make -j "$jobs" libcrypto.a)
  cp "$dir/libcrypto.a" "$prefix/lib/"
  rm -rf "$prefix/include/openssl"
  cp -r "$dir/include/openssl" "$prefix/include/"
}

# nlohmann's JSON library is headers only.
json_headers() {
  rm -rf "$prefix/include/nlohmann"
  cp -r "$1/single_include/nlohmann" "$prefix/include/"
}

echo "Building the browser build's libraries with emscripten into $prefix"
build libsdl2 with_cmake -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype with_cmake -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# The image and mixer libraries use their own bundled decoders (stb_image with miniz, dr_* and stb_vorbis).
build libsdl2-image with_cmake -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF
build libsdl2-ttf with_cmake -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
build libsdl2-mixer with_cmake -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
build box2d with_cmake -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
build pugixml with_cmake -DPUGIXML_BUILD_TESTS=OFF
build openssl openssl_crypto
# libcurl for the score server's client: plain HTTP, no TLS or name libraries. In a page its
# connections fail (a browser opens no sockets), and the game keeps the boards of this machine.
build curl with_cmake -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DHTTP_ONLY=ON -DCURL_ENABLE_SSL=OFF \
  -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBPSL=OFF -DUSE_LIBIDN2=OFF -DCURL_ZLIB=OFF \
  -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DENABLE_THREADED_RESOLVER=OFF -DENABLE_UNIX_SOCKETS=OFF \
  -DCURL_DISABLE_LDAP=ON -DCURL_DISABLE_LDAPS=ON -DENABLE_IPV6=OFF
build sqlite3 sqlite_amalgamation
build nlohmann-json3 json_headers
