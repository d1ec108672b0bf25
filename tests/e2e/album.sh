#!/usr/bin/env bash
# Opens the album in the game folder as a person would: a heroine's sequence from the picture
# in the middle through its flights to the four filled frames, closing it in mid-flight, and
# the album started outside the game's folder.
source "$(dirname "$0")/desktop.sh" "$@"

start_album() { start_game ppAlbum "$out/album.log"; }

buttons="345x34+0+264"
frames="320x240+8+8"

start_desktop
start_album
# A start may take a while: under Wine the first program of a fresh prefix starts its services.
album=$(wait_window "^Poteperia Album Mode\$" 30)
note "album window $album"
expect_client_size "$album" 345 301
# The album is the first window of its program: it centres itself by the frame the window
# manager says it will give it.
expect_centred "$album"
expect_close_box "$album" yes
sleep 0.3
window_shot "$album" idle

# Presses come just after a whole second, far from the half seconds at which the album's waits
# round their start one way or the other.
press_just_after_a_second() {
  sleep_until "$(($(date +%s) + 1)).02"
  click "$album" "$1" "$2"
}

# 螺子野　沙希: the buttons go, each picture is held in the middle and flies into a corner.
press_just_after_a_second 48 280
pressed=$(now)
sleep 0.8
window_shot "$album" centre-picture
shots_differ idle centre-picture "$buttons" 1000 ||
  fail "the buttons are still there while the sequence plays"
shots_differ idle centre-picture "$frames" 20000 ||
  fail "no picture in the middle of the window"

# The middle display ends on a whole second of the clock, 1.5 to 2.5 s after the press; the
# flight takes a few hundred milliseconds from there.
flight=$(echo "scale=0; ($pressed + 0.5) / 1 + 2" | bc)
sleep_until "$flight.05"
window_shot "$album" mid-flight
sleep 0.6
window_shot "$album" first-landed
shots_differ mid-flight centre-picture "" 1000 ||
  fail "the picture was still in the middle at the time of the flight"
shots_differ mid-flight first-landed "" 1000 ||
  fail "the picture had already landed at the time of the flight"

# The buttons come back once the eighth picture has landed, about 24 s after the press.
back=""
while [ -z "$back" ] && (($(echo "$(now) - $pressed < 40" | bc -l))); do
  sleep 0.5
  window_shot "$album" polling
  # Against the strip without buttons (the button under the pointer may look hovered now).
  if shots_differ centre-picture polling "$buttons" 5000; then
    back=$(echo "$(now) - $pressed" | bc -l)
  fi
done
[ -n "$back" ] || fail "the buttons did not come back within 40 s"
note "the buttons came back $(printf '%.1f' "$back") s after the press"
(($(echo "$back > 22 && $back < 32" | bc -l))) || fail "the sequence took $back s, not about 24"
window_shot "$album" frames-filled
for corner in "160x120+8+8" "160x120+176+8" "160x120+8+136" "160x120+176+136"; do
  shots_differ idle frames-filled "$corner" 10000 ||
    fail "the frame at $corner holds no picture"
done
rm -f "$out/shots/polling.png"

# Closing the window in mid-flight ends the program at once, with status 0.
press_just_after_a_second 128 280
pressed=$(now)
flight=$(echo "scale=0; ($pressed + 0.5) / 1 + 2" | bc)
sleep_until "$flight.05"
press "$album" alt+F4
closed=$(now)
expect_exit 20 0
note "closed at $(printf '%.2f' "$(echo "$closed - $flight" | bc -l)") s into the flight"

# Outside the game's folder: only the box, then the end with status 1.
rm "$work/EVE23.BMP"
before_start=$(mark_windows)
start_album
box=$(wait_window "^ぽてぺんアルバム\$")
shot outside-the-game-folder
press "$box" Return
expect_exit 10 1
# Read from the server's events once the album has ended: even a moment's window is seen.
expect_not_shown_since "$before_start" "^Poteperia Album Mode\$" \
  "the album window was shown outside the game's folder"
note "the album played, closed in mid-flight and refused to run outside the game's folder"
