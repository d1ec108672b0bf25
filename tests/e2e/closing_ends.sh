#!/usr/bin/env bash
# The close requests that end a program at once, each in a short run of its own: the title
# window of the game, and the album window idle, during its centre display, during a flight and
# during a pause between two pictures. Each must end with status 0, show nothing more, begin
# nothing more, and leave no sanitizer report; the time each took to end is printed in the
# table. The album's states are held by a test build whose clock stands still in the state
# meant (HeldAlbum.cpp), so that a busy machine cannot carry it past that state before the close
# arrives.
# Usage: closing_ends.sh GAME_FOLDER OUTPUT_FOLDER HELD_ALBUM
source "$(dirname "$0")/desktop.sh" "$@"
held_album=$3

table="$out/table.txt"

start_album() { start_held_album "$held_album" "$@"; }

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
table_row "title (ppdemo4)" wm "the game ends, status 0, after $took ms"

album="^Poteperia Album Mode\$"

# Idle.
start_album
window=$(wait_window "$album")
sleep 0.5
note_windows
ask_close "$window" wm
expect_ended "$(now)"
expect_last_wait 0
table_row "album window, idle" wm "ends, status 0, after $took ms"

press_first_button() {
  click "$1" 48 280
}

# During the centre display: the buttons' row is bare and a picture fills the middle. The held
# state stays, so the window is shot until it has been painted so.
start_album 1 1.0
window=$(wait_window "$album")
press_first_button "$window"
wait_held
deadline=$((SECONDS + 30))
while true; do
  window_shot "$window" album-centre
  buttons=$(colours album-centre 345x34+0+264)
  middle=$(colours album-centre 288x216+32+24)
  ((buttons == 1 && middle >= 8)) && break
  ((SECONDS < deadline)) || fail "the held centre display shows $buttons colours in the buttons'" \
    "row (1 when bare) and $middle in the middle (a picture has 8 or more)"
  sleep 0.2
done
note_windows
ask_close "$window" key
expect_ended "$(now)"
expect_last_wait 1
table_row "album, centre display" key "ends, status 0, after $took ms"

# During a flight: the clock stops just after the centre display's 2 s, a few frames into the
# flight, which the clock paces.
start_album 1 2.05
window=$(wait_window "$album")
press_first_button "$window"
wait_held
note_windows
ask_close "$window" wm
expect_ended "$(now)"
expect_last_wait 1
table_row "album, flight" wm "ends, status 0, after $took ms"

# During the pause after a landing.
start_album 2 0.5
window=$(wait_window "$album")
press_first_button "$window"
wait_held
note_windows
ask_close "$window" key
expect_ended "$(now)"
expect_last_wait 2
table_row "album, pause" key "ends, status 0, after $took ms"

expect_no_sanitizer_report
cat "$table"
