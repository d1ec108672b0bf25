#!/usr/bin/env bash
# Spoiled files that only the end of a game reads: a staff-roll picture gives the error box
# when its tick reads it, then status 1; an album program that is no program (here an empty
# file with execute permission) is not offered, and the game ends with status 0.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

pristine="$out/pristine"
cp -r "$work" "$pristine"

# Plays from the start to the click on a real confession.
play_to_the_staff_roll() {
  rm -rf "$work"
  cp -r "$pristine" "$work"
  "$@"
  start_game
  play_to_confession
  click "$confession" 120 60
}

start_desktop

# The first staff-roll picture, read on the roll's first tick, ends in its headers.
play_to_the_staff_roll truncate -s 20 "$work/end0.bmp"
box=$(wait_window "^ぽてぺりあ\$" 10)
shot error-end0
press "$box" Return
expect_exit 10 1
grep -q "end0.bmp ($(folder_as_shown "$work"))" "$out/game.log" ||
  fail "the report does not name end0.bmp and the folder: $(cat "$out/game.log")"
note "end0.bmp cut in its header: the error box at the staff roll, status 1"

# An empty album program.
empty_album() { : >"$work/ppAlbum$exe" && chmod +x "$work/ppAlbum$exe"; }
play_to_the_staff_roll empty_album
wait_window "^Ending\$" 5 >/dev/null
roll_shown=$(mark_windows)
wait_gone "^Ending\$" 30
expect_exit 5 0
expect_not_shown_since "$roll_shown" "^凝るねー\$" "the album was offered"
note "ppAlbum$exe empty: the staff roll, no question, status 0"
