#!/usr/bin/env bash
# Runs every fuzz target of a YOKUS_FUZZ build for a set time each, JOBS of them at once (each
# target is one process on one core).
#   JOBS=N scripts/run-fuzz.sh BUILD_DIR SECONDS
# A target's corpus grows in BUILD_DIR/fuzz/corpus/<target> from its seeds; a crash, a hang
# (one input over 1 s) or memory beyond the limit stops that target and leaves the input in
# BUILD_DIR/fuzz/artifacts/<target>/. Exits non-zero when any target found something.
set -uo pipefail
build=${1:?usage: run-fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: run-fuzz.sh BUILD_DIR SECONDS}
jobs=${JOBS:-1}
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $build/fuzz (build the target 'fuzzers' first)" >&2
  exit 1
fi

# One target; its report (and on failure the end of its log) is printed when it is done.
fuzz_one() {
  local exe=$1 name corpus artifacts log start rc runs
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
  {
    echo "run-fuzz: $name ran $(($(date +%s) - start)) s, ${runs:-?} inputs, exit $rc"
    if [ $rc -ne 0 ]; then
      tail -n 40 "$log"
      echo "run-fuzz: $name left its input in $artifacts/"
    fi
  } >"$log.report"
  return $rc
}

status=0
running=0
reports=()
for exe in "${targets[@]}"; do
  [ -x "$exe" ] || continue
  if [ $running -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  fuzz_one "$exe" &
  running=$((running + 1))
  reports+=("$build/fuzz/logs/$(basename "$exe").log.report")
done
while [ $running -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for r in "${reports[@]}"; do cat "$r"; done
exit $status
