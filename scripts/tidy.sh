#!/usr/bin/env bash
# Runs clang-tidy-14 (checks in .clang-tidy) over the game's own sources in the compile database
# of a configured build folder, JOBS files at a time; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "tidy: no $db; configure the build first" >&2; exit 1; }
grep -o "\"file\": \"$PWD/src/[^\"]*\"" "$db" | cut -d'"' -f4 | sort -u |
  xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy-14 -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
