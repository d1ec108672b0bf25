#!/usr/bin/env bash
# Every benchmark in one run: makes a release build, starts a virtual screen with a window
# manager, then repeats ROUNDS times each figure beside its floor measured in the same round
# (interleaved, so that both see the same machine), and prints each figure's median over the
# rounds with its spread, the ratio to its floor, the goal and the number of failed probes.
# A probe that fails (no window, a program that ends on its own or with an error, a figure not
# printed or not readable, a warm-up start without its window) is recorded as a failure, never
# dropped; the run then ends with status 1. Every round also checks that the floor of the game's
# memory maps the same font files as the game at its peak.
# Usage: bash bench/run_all.sh [ROUNDS]   (default 5; one round takes about 4 minutes)
set -euo pipefail
source "$(dirname "$0")/../scripts/helpers.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
cd "$root"

cmake --preset release >/dev/null
cmake --build --preset release -j2 --target poteperia ppAlbum game_run_bench school_years_bench \
  album_flight_bench bare_qt_window bare_game_window bare_school_day bare_logo bare_logo_multimedia \
  startup_probe >/dev/null
build="$root/build/release"
game="$build/poteperia-game"

results=$(mktemp)
probed=""
end_benchmarks() {
  if alive "$probed"; then kill "$probed"; fi
  stop_virtual_screen
  rm -f "$results" "$results".*
}
trap end_benchmarks EXIT
start_virtual_screen

round=0

# The hooks of startup (helpers.sh). Starts program $2 (with the arguments after it) through the
# probe in the game folder, waiting (at most 30 s) for a window titled $1; leaves the
# milliseconds to its window on screen in $probed_ms (empty if no window came) and the process
# id in $probed.
probed_ms=""
probe() {
  local title=$1
  shift
  probed_ms=$(cd "$game" && timeout 30 "$build/bench/startup_probe" "$title" "$@" \
    2>"$results.pid") || probed_ms=""
  probed=$(head -n 1 "$results.pid")
}
# Ends the probed program; fails if it had already ended on its own.
end_probed() {
  local pid=$probed
  probed=""
  alive "$pid" || return 1
  kill "$pid"
  while alive "$pid"; do sleep 0.05; done
}
# The peak resident memory of the probed program, if it still runs.
peak_mb() {
  ! alive "$probed" || awk '/^VmHWM:/ {printf "%.4f", $2 / 1024}' "/proc/$probed/status"
}
# The font files that process $1 has mapped, one path a line.
mapped_fonts() {
  awk 'match($0, /\/[^ ]*\.(ttf|ttc|otf|otc|pfb|pcf|pcf\.gz)$/) {print substr($0, RSTART)}' \
    "/proc/$1/maps" 2>/dev/null | sort -u
}
# Records the peak memory of a bare program as figure $1, 2 s after its window is on screen,
# and keeps the font files it maps then in $results.fonts.$1.
bare_peak() {
  local name=$1 mb=""
  shift
  : >"$results.fonts.$name"
  probe "$@"
  if [ -n "$probed_ms" ]; then
    sleep 2
    mb=$(peak_mb) || mb=""  # ended in between: a failed probe
    mapped_fonts "$probed" >"$results.fonts.$name"
  fi
  end_probed || mb=""
  record_figure "$name" "$mb"
}
# Records whether the floor of the game's memory mapped the same font files as the game did at
# its peak (the "% font" lines of game_run_bench); a difference, or no fonts at all, fails.
check_floor_fonts() {
  local game_fonts floor_fonts
  game_fonts=$(awk '/^% font / {print substr($0, 8)}' "$results.out" | sort -u)
  floor_fonts=$(cat "$results.fonts.peak_rss_bare_game_mb")
  if [ -n "$game_fonts" ] && [ "$game_fonts" = "$floor_fonts" ]; then
    record_figure floor_fonts_as_game 1
  else
    record_figure floor_fonts_as_game ""
    echo "round $round: the floor of the game's memory maps other font files than the game" \
      "(< floor, > game):" >&2
    diff <(echo "$floor_fonts") <(echo "$game_fonts") >&2 || :
  fi
}
# Warm the file cache once.
startup "" BareLogo "$build/bench/bare_logo"
startup "" Pelkano "$game/poteperia"
startup "" "Poteperia Album Mode" "$game/ppAlbum"

for round in $(seq "$rounds"); do
  echo "-- round $round of $rounds" >&2
  for _ in 1 2 3; do
    startup startup_bare_logo_ms BareLogo "$build/bench/bare_logo"
    startup startup_bare_logo_sound_ms BareLogo "$build/bench/bare_logo_multimedia"
    startup startup_logo_ms Pelkano "$game/poteperia"
    startup startup_bare_buttons_ms "Bare Qt window" "$build/bench/bare_qt_window" --buttons
    startup startup_album_ms "Poteperia Album Mode" "$game/ppAlbum"
  done

  # The floors for memory: the bare window with the album's four buttons; the bare window
  # showing Japanese text in the game's fonts, with one message box and one sound (the game's
  # floor), and the same text alone.
  bare_peak peak_rss_bare_buttons_mb "Bare Qt window" "$build/bench/bare_qt_window" --buttons
  bare_peak peak_rss_bare_game_mb "Bare Qt window" "$build/bench/bare_game_window" --game \
    "$game/PLDEMO.WAV"
  bare_peak peak_rss_bare_text_mb "Bare Qt window" "$build/bench/bare_qt_window" --text

  # The album waiting for a button.
  probe "Poteperia Album Mode" "$game/ppAlbum"
  pct=""
  if [ -n "$probed_ms" ]; then
    sleep 1
    before=$(ticks "$probed") || before=""
    sleep 10
    after=$(ticks "$probed") || after=""
    if [ -n "$before" ] && [ -n "$after" ]; then
      pct=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
        'BEGIN {printf "%.4f", 100 * t / hz / 10}')
    fi
  fi
  end_probed || pct=""
  record_figure cpu_album_pct "$pct"

  # The school years beside the bare Qt day, each a whole program in real windows; the one
  # that goes first changes from round to round.
  if [ $((round % 2)) -eq 1 ]; then
    run_figures 120 "$build/bench/school_years_bench" "$game"
    run_figures 120 "$build/bench/bare_school_day" "$game"
  else
    run_figures 120 "$build/bench/bare_school_day" "$game"
    run_figures 120 "$build/bench/school_years_bench" "$game"
  fi

  run_figures 900 "$build/bench/game_run_bench" "$game"
  check_floor_fonts
  run_figures 300 "$build/bench/album_flight_bench" "$game" --heroines
done

echo
echo "$(uname -srm); $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
  "$(nproc) cores; Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6); $rounds rounds;" \
  "$(date -u '+%F %H:%M UTC'); load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$root/bench/summarise.py" "$results" "$rounds"
