#!/usr/bin/env bash
# Runs every fuzz target of a YOKUS_FUZZ build for a set time each, one after the other.
#   scripts/run-fuzz.sh BUILD_DIR SECONDS
# A target's corpus grows in BUILD_DIR/fuzz/corpus/<target> from its seeds; a crash, a hang
# (one input over 1 s) or memory beyond the limit stops that target and leaves the input in
# BUILD_DIR/fuzz/artifacts/<target>/. Exits non-zero when any target found something.
set -uo pipefail
build=${1:?usage: run-fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: run-fuzz.sh BUILD_DIR SECONDS}
status=0
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $build/fuzz (build the target 'fuzzers' first)" >&2
  exit 1
fi
for exe in "${targets[@]}"; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  corpus="$build/fuzz/corpus/$name"
  artifacts="$build/fuzz/artifacts/$name"
  log="$build/fuzz/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  start=$(date +%s)
  "$exe" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "$build/fuzz/seeds/$name" >"$log" 2>&1
  rc=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  echo "run-fuzz: $name ran $(( $(date +%s) - start )) s, ${runs:-?} inputs, exit $rc"
  if [ $rc -ne 0 ]; then
    status=1
    tail -n 40 "$log"
    echo "run-fuzz: $name left its input in $artifacts/"
  fi
done
exit $status
