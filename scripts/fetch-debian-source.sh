#!/usr/bin/env bash
# Unpacks Debian's source package PACKAGE under DIR (once) and prints the folder it made.
# apt-get source needs deb-src lines: scripts/install-deps.sh adds them.
set -euo pipefail
package=${1:?usage: fetch-debian-source.sh PACKAGE DIR}
dir=$(realpath -m "${2:?usage: fetch-debian-source.sh PACKAGE DIR}")
mkdir -p "$dir"
found() { find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1; }
if [ -z "$(found)" ]; then
  (cd "$dir" && apt-get source -qq "$package" >"$dir/$package.log" 2>&1) || { cat "$dir/$package.log" >&2; exit 1; }
fi
found
