#!/usr/bin/env bash
# The logo and the opening as a player sees them: the logo centred for about 4.8 s, the caption
# strip with the running and the turning scene, the title window; a right click replays the
# opening, a left click leads to the briefing. A second run presses Shift during the logo,
# which cuts the jingle, and closes the title window, which ends the program at once.
# Arguments: GAME_FOLDER OUTPUT_FOLDER RECORDING_BUILD (the game writing its sounds to stderr).
recording_build=$3
source "$(dirname "$0")/desktop.sh" "$1" "$2"

now_us() { echo "${EPOCHREALTIME/./}"; }
ms_since() { echo $((($(now_us) - $1) / 1000)); }

expect_top() {
  local x y w h l r t b
  read -r x y w h < <(client_geometry "$1")
  read -r l r t b < <(frame_extents "$1")
  (((y - t) - $2 <= 1 && $2 - (y - t) <= 1)) || fail "window $1 top $((y - t)), expected $2"
}

if $under_wine; then start_sound_server; fi
start_desktop
start_game

# The logo: borderless, centred, hidden about 4.8 s after it appeared.
logo=$(wait_window "^Pelkano\$" 30)
shown_at=$(now_us)
expect_client_size "$logo" 251 92
expect_centred "$logo"
for at in 500 1100 1500 2100 3100; do
  while (($(ms_since "$shown_at") < at)); do sleep 0.02; done
  window_shot "$logo" "logo-${at}ms"
done
wait_gone "^Pelkano\$" 10
# From the server's events: a busy machine may be late to look, and may hold the logo's timer
# up, which only a benchmark could tell; it never hides the logo early.
shown_for=$(($(logged_at unmap "^Pelkano\$") - $(logged_at map "^Pelkano\$")))
note "the logo was on screen for $shown_for ms"
((shown_for >= 4300)) || fail "the logo stayed $shown_for ms, not about 4800"
shots_differ logo-500ms logo-3100ms || fail "the logo show did not move"

# The strip at three quarters of the screen's height, then the running scene.
strip=$(wait_window "^ppdemo3\$" 5)
expect_client_size "$strip" 474 33
expect_top "$strip" $((screen_height * 3 / 4))
shot lead-in
run=$(wait_window "^ppdemo1\$" 5)
expect_client_size "$run" 119 240
sleep 2
shot running
wait_gone "^ppdemo1\$" 10
turn=$(wait_window "^ppdemo2\$" 5)
expect_client_size "$turn" 131 136
expect_centred "$turn"
shot turning
wait_gone "^ppdemo2\$" 10
title=$(wait_window "$title_window" 5)
expect_client_size "$title" 317 237
expect_close_box "$title" yes
sleep 0.3
shot title
xdotool search --onlyvisible --name "^ppdemo3\$" >/dev/null || fail "the strip left with the title"

# A right click replays the opening; the strip stays the same window.
xdotool mousemove --window "$title" 150 110 click 3
wait_gone "$title_window"
wait_window "^ppdemo1\$" 10 >/dev/null
[ "$(xdotool search --onlyvisible --name "^ppdemo3\$")" = "$strip" ] ||
  fail "the strip was made again on the replay"
shot replay
title=$(wait_window "$title_window" 20)
sleep 0.3
shot title-verse-2

# A left click starts the game: the strip goes, the briefing comes.
click "$title" 150 110
wait_window "^説明なのねん \\(1/3\\)\$" 10 >/dev/null
xdotool search --onlyvisible --name "^ppdemo3\$" >/dev/null && fail "the strip stayed into the game"
shot briefing
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
note "logo, opening, replay and start of the game in order"

# Second run: a real Shift press during the logo cuts the jingle; closing the title ends it all.
start_recording_game "$recording_build"
logo=$(wait_window "^Pelkano\$" 30)
shown_at=$(now_us)
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$logo" ] && break
  sleep 0.05
done
[ "$(xdotool getwindowfocus)" = "$logo" ] || fail "the logo does not have the keyboard focus"
if $under_wine; then
  # The jingle (3 s long) plays from the logo on.
  while [ -z "$(sound_streams)" ] && (($(ms_since "$shown_at") < 1200)); do sleep 0.02; done
  streams=$(sound_streams)
  [ -n "$streams" ] || fail "no sound played 1.2 s into the logo"
  note "the jingle played $(ms_since "$shown_at") ms into the logo: $(echo "$streams" | tr '\t' ' ')"
fi
while (($(ms_since "$shown_at") < 1200)); do sleep 0.02; done
xdotool key shift
if $under_wine; then
  # The jingle's own stream gone within 0.6 s of Shift, more than a second before the jingle's
  # own end. The silent sound that replaces it lasts a tenth of a second in a stream of its own,
  # which may come before or after the jingle's has gone.
  pressed=$(now_us)
  jingle=$(echo "$streams" | cut -f1)
  jingle_plays() { sound_streams | cut -f1 | grep -qxF "$jingle"; }
  while jingle_plays && (($(ms_since "$pressed") < 600)); do sleep 0.02; done
  ! jingle_plays || fail "the jingle still played $(ms_since "$pressed") ms after Shift: $(sound_streams)"
  note "the jingle stopped $(ms_since "$pressed") ms after Shift"
  sleep 0.5
  [ -z "$(sound_streams)" ] || fail "a sound played again after Shift: $(sound_streams)"
else
  for _ in $(seq 50); do grep -q "^\[sound Dummy.wav" "$out/game.log" && break; sleep 0.05; done
  sounds=$(grep "^\[sound " "$out/game.log" | tr '\n' ' ')
  note "sounds asked for: $sounds"
  [ "$sounds" = "[sound PLDEMO.WAV 0] [sound Dummy.wav 1] " ] ||
    fail "Shift did not replace the jingle with the silent sound: $sounds"
fi

title=$(wait_window "$title_window" 60)
press "$title" alt+F4
expect_exit 10 0
if ! $under_wine; then
  grep -q "^\[sound " <(grep -v "PLDEMO\|Dummy" "$out/game.log") && fail "more sounds were played"
fi
note "Shift cut the jingle; closing the title window ended the program with status 0"
