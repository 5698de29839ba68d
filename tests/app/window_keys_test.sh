#!/usr/bin/env bash
# The game in a real X window (Xvfb) takes real key events (xdotool), the way a person's
# keyboard reaches it: holding the right arrow drives the car, Escape pauses, and Escape
# again resumes. The run is recorded; played back headless it must end where it ended.
#
#   window_keys_test.sh BUILD_DIR
#
# Exits 77 (skipped) only when Xvfb or xdotool is not installed.
set -euo pipefail
build=$1
game=$build/yokus
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid='' game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  echo "--- the game's log:"
  grep -v "Çarpışma\|TEKER\|burass" "$work/game.log" | tail -40 || true
  exit 1
}

# A display of its own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"

# In a sanitizer build: Mesa's GL driver and D-Bus keep allocations LeakSanitizer can only
# call "<unknown module>", so the windowed game does not count leaks (the renderer's tests
# do the same).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
SDL_AUDIODRIVER=dummy YOKUS_ASSET_DIR="$build/assets" "$game" --verbose --data-dir "$work/data" \
  --world 0 --level 1 --record "$work/run.txt" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n1) || fail "no game window appeared"
xdotool windowfocus --sync "$window"
sleep 1.5  # the car drops onto the road and the pedals start to answer

xdotool keydown Right
sleep 3
xdotool keyup Right
sleep 0.5
xdotool key --delay 120 Escape
sleep 1.5
grep -q "Pause: the pause menu opens" "$work/game.log" || fail "Escape did not open the pause menu"
grep -q "Pause: the game goes on" "$work/game.log" && fail "the pause menu closed by itself"
xdotool key --delay 120 Escape
sleep 1
grep -q "Pause: the game goes on" "$work/game.log" || fail "the second Escape did not resume the game"

kill -TERM "$game_pid"  # SDL turns it into a quit, and the run is written on the way out
wait "$game_pid" || fail "the game exited with status $?"
game_pid=''
[ -s "$work/run.txt" ] || fail "no recording was written"
grep -q "^axis 1$" "$work/run.txt" || fail "the recording holds no right arrow"
[ "$(grep -c '^back 1$' "$work/run.txt")" -eq 2 ] || fail "the recording does not hold two Escape presses"
read -r _ x _ state < <(grep '^result ' "$work/run.txt")
awk -v x="$x" 'BEGIN { exit !(x > 90) }' || fail "the car only got to x=$x (it starts at 55.5)"
[ "$state" = running ] || fail "the level ended: $state"
SDL_AUDIODRIVER=dummy YOKUS_ASSET_DIR="$build/assets" "$game" --headless --replay "$work/run.txt" \
  >"$work/replay.log" 2>&1 || fail "the recorded run did not play back the same: $(cat "$work/replay.log")"
echo "the right arrow drove the car to x=$x; Escape paused and resumed; the recording plays back the same"
