#!/usr/bin/env bash
# Plays to a real confession: time stopped often enough that a heroine's degree passes 10,
# the graduation question answered No then Yes, the scroll and its "中略" box, the confession,
# the 20 s staff roll, and Yes to the album, which starts as its own process in the game's
# folder while the game ends with status 0.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

# The game starts the real album through a stand-in that keeps its output and exit status.
album_recording_stand_in "$out/album.status" "$out/album.log"

start_desktop
start_game
play_to_confession
check_confession "$confession" confession
click "$confession" 120 60

roll=$(wait_staff_roll)
started=$SECONDS
expect_client_size "$roll" 199 88
expect_centred "$roll"
expect_close_box "$roll" no
# One shot per background: they change at 0.1, 3.1, 6.1, 9.1 and 12.1 s.
for n in 0 1 2 3 4; do
  sleep_until=$((n * 3 + 1))
  while ((SECONDS - started < sleep_until)); do sleep 0.1; done
  sleep 0.5
  window_shot "$roll" "staff-roll-$n"
done
for n in 1 2 3 4; do
  shots_differ "staff-roll-$((n - 1))" "staff-roll-$n" ||
    fail "the staff roll looked the same at shots $((n - 1)) and $n"
done

question=$(wait_window "^凝るねー\$" 30)
# From the server's events: a busy machine may be late to look, and may hold the roll's timer
# up, which only a benchmark could tell; it never brings the question early.
elapsed=$(($(logged_at map "^凝るねー\$") - $(logged_at map "^Ending\$")))
note "the album question came $elapsed ms after the staff roll"
((elapsed >= 18000)) || fail "the album question came after $elapsed ms, not 20 s"
xdotool search --onlyvisible --name "^Ending\$" >/dev/null 2>&1 && fail "the staff roll is still shown"
shot album-question
press "$question" y
expect_exit 5 0

# The album starts as a process of its own, in the game's folder, and outlives the game.
wait_started_album 30
[ "$(readlink "/proc/$album_pid/cwd")" = "$(cd "$work" && pwd)" ] ||
  fail "the album runs in $(readlink "/proc/$album_pid/cwd"), not the game's folder"
if $under_wine; then
  # Wine names a Windows program's process by the Windows path of its program file.
  image=$(tr '\0' '\n' <"/proc/$album_pid/cmdline" | head -n 1)
  want="Z:$(cd "$work" && pwd | tr / '\\')\\ppAlbum.exe"
  [ "$image" = "$want" ] || fail "the album is $image, not $want"
  note "the album is $image"
else
  [ "$(readlink "/proc/$album_pid/exe")" = "$(cd "$work" && pwd)/ppAlbum.bin" ] ||
    fail "the album is $(readlink "/proc/$album_pid/exe")"
fi
expect_centred "$album"
shot album-started
press "$album" alt+F4
expect_album_ended 20 "Alt+F4"
expect_no_sanitizer_report
note "confession, staff roll and album hand-off done; the game ended with status 0"
