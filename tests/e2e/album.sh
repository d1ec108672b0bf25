#!/usr/bin/env bash
# Opens the album in the game folder as a person would: a heroine's sequence from the picture
# in the middle through its flights to the four filled frames, closing it in mid-flight, and
# the album started outside the game's folder. The moments of a sequence (the centre display, a
# flight, a landing) are caught in the test build of the album whose clock stands still in them
# (HeldAlbum.cpp), so that a busy machine cannot carry the album past them before the shot.
# Usage: album.sh GAME_FOLDER OUTPUT_FOLDER HELD_ALBUM
source "$(dirname "$0")/desktop.sh" "$@"
held_album=$3

buttons="345x34+0+264"
middle="288x216+32+24"
top_left="160x120+8+8"

# Waits for the album window of a fresh start and gives its id.
album_window() {
  # A start may take a while: under Wine the first program of a fresh prefix starts its services.
  wait_window "^Poteperia Album Mode\$" 30
}

# Waits until the buttons' row of the album shows buttons ($1 = yes) or is bare ($1 = no), in
# shots named $2; fails saying $3 after $4 seconds (default 30).
expect_buttons() {
  local deadline=$((SECONDS + ${4:-30})) found
  while true; do
    window_shot "$album" "$2"
    found=no
    (($(colours "$2" "$buttons") > 1)) && found=yes
    [ "$found" = "$1" ] && return 0
    ((SECONDS < deadline)) || fail "$3"
    sleep 0.2
  done
}

# Starts the held album with its clock held $2 seconds into its wait number $1, presses the
# first heroine's button and, once the held state is on screen, keeps its shot as $3.
hold_first_sequence() {
  start_held_album "$held_album" "$1" "$2"
  album=$(album_window)
  click "$album" 48 280
  wait_held
  window_settles "$album" 0.2 "$3" || fail "the album held for shot $3 did not stand still"
  cp "$out/shots/$3-2.png" "$out/shots/$3.png"
}

# Ends the album with Alt+F4 and checks that it ended at once with status 0, having begun no
# wait after its wait number $1.
close_album() {
  press "$album" alt+F4
  expect_exit 20 0
  expect_last_wait "$1"
}

start_desktop

# Idle, then 螺子野　沙希's whole sequence: the buttons go, each picture is held in the middle and
# flies into a corner, and the buttons come back after the eighth.
start_held_album "$held_album"
album=$(album_window)
note "album window $album"
expect_client_size "$album" 345 301
# The album is the first window of its program: it centres itself by the frame the window
# manager says it will give it.
expect_centred "$album"
expect_close_box "$album" yes
expect_buttons yes idle "the album shows no buttons"
click "$album" 48 280
pressed=$SECONDS
expect_buttons no playing "the buttons are still there while the sequence plays"
expect_buttons yes frames-filled "the buttons did not come back within 90 s" 90
note "the buttons came back $((SECONDS - pressed)) s after the press"
# Each picture: its centre display, then after its flight a pause.
grep -q '^\[wait 16\]$' "$held_log" && ! grep -q '^\[wait 17\]$' "$held_log" ||
  fail "the sequence waited $(grep -c '^\[wait' "$held_log") times, not 16 (8 pictures, 8 pauses)"
for corner in "$top_left" "160x120+176+8" "160x120+8+136" "160x120+176+136"; do
  shots_differ idle frames-filled "$corner" 10000 ||
    fail "the frame at $corner holds no picture"
done
close_album 16

# The first picture in the middle, held there: the buttons have gone.
hold_first_sequence 1 1.0 centre-picture
(($(colours centre-picture "$buttons") == 1)) ||
  fail "the buttons are still there while the picture is in the middle"
shots_differ idle centre-picture "$middle" 20000 || fail "no picture in the middle of the window"
close_album 1

# The first picture landed, held in the pause after its flight.
hold_first_sequence 2 0.5 first-landed
shots_differ idle first-landed "$top_left" 10000 || fail "the first picture did not land top left"
close_album 2

# In mid-flight, held a few frames after the centre display: the picture is neither in the
# middle nor landed. Closing the window there ends the program at once, with status 0.
hold_first_sequence 1 2.05 mid-flight
shots_differ mid-flight centre-picture "" 1000 ||
  fail "the picture was still in the middle in the flight"
shots_differ mid-flight first-landed "" 1000 || fail "the picture had already landed in the flight"
close_album 1
note "closed in mid-flight"

# Outside the game's folder: only the box, then the end with status 1.
rm "$work/EVE23.BMP"
before_start=$(mark_windows)
start_game ppAlbum "$out/album.log"
box=$(wait_window "^ぽてぺんアルバム\$" 30)
shot outside-the-game-folder
press "$box" Return
expect_exit 10 1
# Read from the server's events once the album has ended: even a moment's window is seen.
expect_not_shown_since "$before_start" "^Poteperia Album Mode\$" \
  "the album window was shown outside the game's folder"
note "the album played, closed in mid-flight and refused to run outside the game's folder"
