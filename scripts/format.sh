#!/usr/bin/env bash
# Formats the C++ sources with clang-format-14 and the .clang-format files; with --check only
# reports the lines it would change and fails when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" = "--check" ] && mode=(--dry-run -Werror)
git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h' |
  xargs -0 -P "${JOBS:-$(nproc)}" -n 16 clang-format-14 "${mode[@]}"
