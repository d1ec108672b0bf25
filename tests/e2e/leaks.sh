#!/usr/bin/env bash
# Leaks and growth, in the sanitizer build: 30 replays of the opening (a right click on the
# title each time) and, at the same time on the same screen, 10 album sequences in a row. The
# resident memory of each program is read at every repetition; it must grow by less than 2 MB
# between the first and the last. Each program is then closed, which ends it and runs the leak
# checker; it must find nothing but what tests/lsan.supp names. Too slow for the default test run
# (about six minutes):
#   bash tests/e2e/leaks.sh build/asan/poteperia-game build/asan/tests/e2e/leaks
# Environment: LEAKS_REPLAYS (30), LEAKS_SEQUENCES (10).
source "$(dirname "$0")/desktop.sh" "$@"

replays=${LEAKS_REPLAYS:-30}
sequences=${LEAKS_SEQUENCES:-10}
limit_kb=2048
# Leak checking on; freed memory reused at once, so that the sanitizer's quarantine does not
# show up as growth. Each sanitizer ends a program with a status of its own (as in the test
# preset), never the programs' error status 1.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0:exitcode=41"
suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=1:exitcode=43"
export UBSAN_OPTIONS="print_stacktrace=1:exitcode=42"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

# Checks that a program ended with status 0 and that its log holds no leak report.
expect_clean_end() {
  local pid=$1 log=$2 status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  wait "$pid" || status=$?
  grep -q "ERROR: LeakSanitizer" "$log" && fail "leaks reported in $log"
  [ "$status" = 0 ] || fail "ended with status $status$(status_meaning "$status") (log $log)"
  grep -A30 "Suppressions used" "$log" || true
}

start_desktop

# The opening.
(cd "$work" && exec ./poteperia) >"$out/game.log" 2>&1 &
game=$!
pids+=("$game")

# The album, beside it.
(cd "$work" && exec ./ppAlbum) >"$out/album.log" 2>&1 &
album_pid=$!
pids+=("$album_pid")
album=$(wait_window "^Poteperia Album Mode\$" 30)
xdotool windowmove "$album" 0 0
sleep 1
window_shot "$album" album-idle

album_sequences() {
  local n=0 x back
  while ((n < sequences)); do
    x=$((48 + 80 * (n % 4)))
    sleep_until "$(($(date +%s) + 1)).02"
    xdotool mousemove --window "$album" "$x" 280 click 1 mousemove 1000 700
    sleep 1
    back=""
    for _ in $(seq 120); do
      sleep 0.5
      window_shot "$album" album-poll
      if ! shots_differ album-idle album-poll 345x34+0+264 1499; then
        back=yes
        break
      fi
    done
    [ -n "$back" ] || fail "album sequence $((n + 1)) did not end"
    n=$((n + 1))
    echo "album sequence $n: $(rss_kb "$album_pid") kB" | tee -a "$out/album-rss.txt"
  done
}
album_sequences >"$out/album-sequences.out" 2>&1 &
album_runner=$!
pids+=("$album_runner")

title=$(wait_window "$title_window" 60)
for ((i = 1; i <= replays; i++)); do
  xdotool mousemove --window "$title" 150 110 click 3
  wait_gone "$title_window"
  title=$(wait_window "$title_window" 40)
  sleep 0.5
  echo "opening replay $i: $(rss_kb "$game") kB" | tee -a "$out/game-rss.txt"
done

status=0
wait "$album_runner" || status=$?
cat "$out/album-sequences.out"
[ "$status" = 0 ] || fail "the album sequences failed"

growth() {
  local first last
  first=$(head -n 1 "$1" | awk '{print $(NF-1)}')
  last=$(tail -n 1 "$1" | awk '{print $(NF-1)}')
  echo "$2: first $first kB, last $last kB, growth $((last - first)) kB"
  ((last - first < limit_kb)) || fail "$2 grew by $((last - first)) kB"
}
growth "$out/game-rss.txt" "opening replays"
growth "$out/album-rss.txt" "album sequences"

# Closing ends each program at once, after the leak check.
wmctrl -i -c "$title"
expect_clean_end "$game" "$out/game.log"
wmctrl -i -c "$album"
expect_clean_end "$album_pid" "$out/album.log"
expect_no_sanitizer_report
note "no leaks beyond the suppressed ones; growth below $limit_kb kB"
