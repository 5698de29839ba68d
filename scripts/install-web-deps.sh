#!/usr/bin/env bash
# Installs what the browser build and its tests need: emscripten, Chromium, and Tcl for SQLite's
# own amalgamation tool. The libraries come from Debian's source packages (the deb-src lines are
# added by install-deps.sh, which runs first); nothing is fetched from anywhere else.
set -euo pipefail
packages=(emscripten chromium dpkg-dev xz-utils tcl python3)
# A machine may carry its own Node.js with npm; Debian's npm is needed only where there is none.
command -v npm >/dev/null || packages+=(nodejs npm)
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
