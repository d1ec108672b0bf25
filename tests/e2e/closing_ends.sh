#!/usr/bin/env bash
# The close requests that end a program at once, each in a short run of its own: the title
# window of the game, and the album window idle, during its centre display, during a flight and
# during a pause between two pictures. Each must end with status 0, show nothing more, and leave
# no sanitizer report; the time each took to end is printed in the table.
source "$(dirname "$0")/desktop.sh" "$@"

table="$out/table.txt"
record() { printf '%-28s %-4s %s\n' "$1" "$2" "$3" | tee -a "$table"; }
now() { date +%s.%N; }
sleep_until() {
  local left
  left=$(echo "$1 - $(now)" | bc -l)
  if (($(echo "$left > 0" | bc -l))); then sleep "$left"; fi
}

start_album() {
  (cd "$work" && exec ./ppAlbum) >>"$out/album.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
}

# Ends with status 0, showing no new window until it ends; sets took to the milliseconds from
# $1 to the end. The end includes the leak checker's run, which a loaded machine slows to
# seconds: the bound only tells a hang from a slow end, and the time taken goes in the table.
end_bound=20
expect_ended() {
  expect_nothing_more_until_end "$end_bound"
  took=$(echo "($ended_at - $1) * 1000 / 1" | bc)
  kill -0 "$game_pid" 2>/dev/null && fail "the program still runs $end_bound s after the close"
  expect_exit 1 0
}

start_desktop

# The title window, closed by the window manager: the end, and no briefing.
start_game
title=$(wait_window "$title_window" 60)
sleep 0.3
note_windows
ask_close "$title" wm
closed=$(now)
expect_ended "$closed"
record "title (ppdemo4)" wm "the game ends, status 0, after $took ms"

album="^Poteperia Album Mode\$"

# Idle.
start_album
window=$(wait_window "$album")
sleep 0.5
note_windows
ask_close "$window" wm
expect_ended "$(now)"
record "album window, idle" wm "ends, status 0, after $took ms"

# Presses come just after a whole second, so that the album's waits end on whole seconds:
# the centre display until +2 s, the flight after it, the pause until +3 s.
press_first_button() {
  sleep_until "$(($(date +%s) + 1)).02"
  click "$1" 48 280
  pressed=$(date +%s)
}

# During the centre display: the buttons have gone and the first picture fills the middle.
start_album
window=$(wait_window "$album")
sleep 0.3
window_shot "$window" album-idle
press_first_button "$window"
sleep_until "$pressed.9"
window_shot "$window" album-centre
shots_differ album-idle album-centre 345x34+0+264 1000 || fail "the buttons stayed ($changed pixels)"
shots_differ album-idle album-centre 288x216+32+24 20000 ||
  fail "no picture in the middle ($changed pixels changed)"
note_windows
ask_close "$window" key
expect_ended "$(now)"
record "album, centre display" key "ends, status 0, after $took ms"

# During a flight.
start_album
window=$(wait_window "$album")
press_first_button "$window"
sleep_until "$((pressed + 2)).05"
note_windows
ask_close "$window" wm
expect_ended "$(now)"
record "album, flight" wm "ends, status 0, after $took ms"

# During the pause after a landing: the picture has landed when two shots 0.1 s apart agree.
start_album
window=$(wait_window "$album")
press_first_button "$window"
sleep_until "$((pressed + 2)).3"
paused=""
while (($(echo "$(now) < $pressed + 2.85" | bc -l))); do
  window_shot "$window" pause-1
  sleep 0.1
  window_shot "$window" pause-2
  if ! shots_differ pause-1 pause-2; then
    paused=yes
    break
  fi
done
[ -n "$paused" ] || fail "no pause seen after the first flight"
note_windows
ask_close "$window" key
expect_ended "$(now)"
record "album, pause" key "ends, status 0, after $took ms"

expect_no_sanitizer_report
cat "$table"
