#!/usr/bin/env bash
# Start-up to the logo on screen, beside a bare toolkit program showing one borderless black
# window of the same size with one picture; then the CPU the game uses while its title window
# waits. Runs in a virtual screen with a window manager.
# Usage: bench/run_startup.sh [BUILD_FOLDER] [ROUNDS]   (default build/release, 15)
set -euo pipefail
source "$(dirname "$0")/virtual_screen.sh"
build=$(realpath "${1:-build/release}")
rounds=${2:-15}
trap stop_virtual_screen EXIT
start_virtual_screen

# Starts $2 through the probe, waiting for a window titled $1; prints the milliseconds.
measure() {
  local pid ms
  ms=$(cd "$build/poteperia-game" && "$build/bench/startup_probe" "$1" "$2" 2>"/tmp/probe.$$")
  pid=$(head -n 1 "/tmp/probe.$$")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  rm -f "/tmp/probe.$$"
  echo "$ms"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# Warm the file cache for both, then alternate so that both see the same machine.
measure BareLogo "$build/bench/bare_logo" >/dev/null
measure Pelkano "$build/poteperia-game/poteperia" >/dev/null
bare=() sound=() game=()
for _ in $(seq "$rounds"); do
  bare+=("$(measure BareLogo "$build/bench/bare_logo")")
  sound+=("$(measure BareLogo "$build/bench/bare_logo_multimedia")")
  game+=("$(measure Pelkano "$build/poteperia-game/poteperia")")
done
bare_median=$(printf '%s\n' "${bare[@]}" | median)
sound_median=$(printf '%s\n' "${sound[@]}" | median)
game_median=$(printf '%s\n' "${game[@]}" | median)
echo "bare program to its window mapped:  median ${bare_median} ms (${bare[*]})"
echo "the same with the sound library:    median ${sound_median} ms (${sound[*]})"
echo "poteperia to the logo mapped:       median ${game_median} ms (${game[*]})"
awk -v g="$game_median" -v b="$bare_median" -v s="$sound_median" \
  'BEGIN {printf "ratio to the bare program %.2f; to the bare program with sound %.2f\n", g / b, g / s}'

# CPU while the title window waits: the game runs through the opening, then 10 s are counted.
(cd "$build/poteperia-game" && exec ./poteperia) >/dev/null 2>&1 &
game_pid=$!
for _ in $(seq 400); do
  xdotool search --onlyvisible --name "^左クリックでスタート" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
kill "$game_pid"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
  'BEGIN {printf "CPU while the title waits: %.2f%% of a core over 10 s\n", 100 * t / hz / 10}'
