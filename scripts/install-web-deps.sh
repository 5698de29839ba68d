#!/usr/bin/env bash
# Installs what the browser build and its tests need: emscripten, Chromium, and the means to fetch
# Debian's own source packages of the libraries (the web build compiles them; nothing else is fetched).
set -euo pipefail
packages=(emscripten chromium dpkg-dev xz-utils tcl python3)
# A machine may carry its own Node.js with npm; Debian's npm is needed only where there is none.
command -v npm >/dev/null || packages+=(nodejs npm)
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# apt-get source needs deb-src lines, which a minimal image leaves out.
sources=/etc/apt/sources.list.d/yokus-web-src.sources
updated=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  "${sudo[@]}" tee "$sources" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  "${sudo[@]}" apt-get update -qq
  updated=1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ "$updated" -eq 1 ] || "${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
