# shellcheck shell=bash
# Game-playing steps from the school years to the end of the game, for the ending scenarios.
# Source after desktop.sh, which sets the variables these steps read (out, work, under_wine,
# the programs' process ids).
# shellcheck disable=SC2154

# Puts a stand-in for the album into the game folder: its first command leaves a mark, so that a
# test can tell whether the game started the album without waiting for the album's window.
album_stand_in() {
  album_mark="$out/album-started"
  rm -f "$album_mark"
  printf '#!/bin/sh\necho ran >"%s"\n' "$album_mark" >"$work/ppAlbum"
  chmod +x "$work/ppAlbum"
}

# Puts a stand-in in front of the real album, which becomes ppAlbum.bin: the game starts it as it
# starts the album, and it runs the album and writes the album's exit status into the file $1
# (the album is no child of the test), and the album's output into the file $2 if given.
album_recording_stand_in() {
  album_status=$1
  local output=${2:-}
  if $under_wine; then
    # A shell stand-in is no Windows program, and the album under Wine is no child of the test:
    # its end is seen by its process ending (expect_album_ended), its status is not read.
    note "under Wine the album runs without a stand-in; its exit status is not read"
    return 0
  fi
  mv "$work/ppAlbum" "$work/ppAlbum.bin"
  {
    echo '#!/bin/sh'
    if [ -n "$output" ]; then
      echo "\"\$(dirname \"\$0\")/ppAlbum.bin\" >>\"$output\" 2>&1"
    else
      echo '"$(dirname "$0")/ppAlbum.bin"'
    fi
    echo "echo \$? >\"$album_status\""
  } >"$work/ppAlbum"
  chmod 755 "$work/ppAlbum"
}

# Waits up to $1 seconds for the album behind album_recording_stand_in to end after $2 (what
# closed it), and checks it ended with status 0.
expect_album_ended() {
  local _ status asked=${EPOCHREALTIME/./}
  if $under_wine; then
    # A process that has ended may wait as a zombie for whoever adopted it.
    for _ in $(seq $(($1 * 10))); do
      [[ $(ps -o stat= -p "$album_pid") == [!Z]* ]] || break
      sleep 0.1
    done
    [[ $(ps -o stat= -p "$album_pid") == [!Z]* ]] && fail "the album did not end within $1 s of $2"
    note "the album ended $(((${EPOCHREALTIME/./} - asked) / 1000)) ms after $2"
    return 0
  fi
  for _ in $(seq $(($1 * 10))); do
    [ -s "$album_status" ] && break
    sleep 0.1
  done
  [ -s "$album_status" ] || fail "the album did not end within $1 s of $2"
  note "the album ended $(((${EPOCHREALTIME/./} - asked) / 1000)) ms after $2"
  status=$(cat "$album_status")
  [ "$status" = 0 ] || fail "the album ended with status $status$(status_meaning "$status")"
}

# Fails, saying $1, when the stand-in was started. Called once the game has ended: a stand-in
# started before that has run its first command within the 2 s given here.
expect_album_not_started() {
  local _
  for _ in $(seq 20); do
    [ ! -e "$album_mark" ] || fail "$1"
    sleep 0.1
  done
}

# The graduation question: No once (Enter, the default), which asks again, then Yes (Y).
answer_graduation() {
  local box
  box=$(wait_window "^卒業式\$" 120)
  shot graduation-question
  press "$box" Return
  wait_gone_id "$box"
  box=$(wait_window "^卒業式\$" 5)
  note "No asked again"
  press "$box" y
  wait_gone "^卒業式\$"
}

# Waits until window $1 is no longer visible (within $2 seconds, default 10).
wait_gone_id() {
  local deadline=$((SECONDS + ${2:-10}))
  while ((SECONDS < deadline)); do
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.05
  done
  fail "window $1 still shown after ${2:-10} s"
}

# The scroll window until its "中略" box, which is closed at once; prints the confession
# window's id.
sit_through_scroll() {
  local scroll box confession deadline
  scroll=$(wait_window "^告白\$")
  # The shots first: the scroll lasts 6 s, and under Wine on a busy machine each question about
  # a window below can take seconds.
  sleep 0.5
  window_shot "$scroll" scroll-1
  sleep 2
  window_shot "$scroll" scroll-2
  shots_differ scroll-1 scroll-2 || fail "the scroll picture did not move"
  expect_client_size "$scroll" 117 84 >&2
  expect_centred "$scroll" >&2
  expect_close_box "$scroll" no >&2
  box=$(wait_window "^ぽてぺん\$" 10)
  shot scroll-box
  sleep 0.5
  [ "$(xdotool search --onlyvisible --name "^ぽてぺん\$" | wc -l)" = 1 ] ||
    fail "more than one 中略 box"
  press "$box" Return
  wait_gone "^ぽてぺん\$"
  wait_gone_id "$scroll"
  deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    confession=$(xdotool search --onlyvisible --name "^告白\$" 2>/dev/null | grep -v "^$scroll\$" |
      head -n 1 || true)
    [ -n "$confession" ] && break
    sleep 0.05
  done
  [ -n "$confession" ] || fail "no confession window"
  echo "$confession"
}

# Checks the confession window and that the window manager cannot close it.
check_confession() {
  expect_client_size "$1" 249 154
  expect_centred "$1"
  expect_close_box "$1" no
  sleep 0.3
  shot "$2"
  press "$1" alt+F4
  sleep 0.3
  xwininfo -id "$1" | grep -q IsViewable || fail "the confession window closed on Alt+F4"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Alt+F4"
}

# Stops time on as many days as possible until graduation day, so that a heroine's degree
# passes 10 however slow the machine: the game is held (SIGSTOP) while xdotool works, its
# clicks wait in the queue, and time runs only for the 50 ms after letting it run on. Without
# the hold, the calendar raced on during each xdotool call, and on a busy machine too few stops
# came for a real confession (the gag ending, with no staff roll).
stop_time_densely() {
  local main message i=0
  main=$(wait_window "^ぽてぺりあ　メイン画面\$")
  message=$(wait_window "^メッセージ\$")
  if $under_wine; then
    # Held under Wine, the game hardly ran on between the holds (14 days in 5 minutes in one
    # run). Unheld, the days run only while the two clicks reach it.
    while ! xdotool search --onlyvisible --name "^卒業式\$" >/dev/null 2>&1; do
      click "$main" 232 116 2>/dev/null || break
      sleep 0.05
      click "$message" 484 68 2>/dev/null || break
      i=$((i + 1))
    done
    note "stopped time $i times"
    return 0
  fi
  kill -STOP "$game_pid"
  while ! xdotool search --onlyvisible --name "^卒業式\$" >/dev/null 2>&1; do
    click "$main" 232 116 2>/dev/null || break
    kill -CONT "$game_pid" && sleep 0.2 && kill -STOP "$game_pid"
    click "$message" 484 68 2>/dev/null || break
    kill -CONT "$game_pid" && sleep 0.05 && kill -STOP "$game_pid"
    i=$((i + 1))
  done
  kill -CONT "$game_pid"
  note "stopped time $i times"
}

# Plays the game just started from the logo to its confession, whose window id it leaves in
# $confession: the opening, the briefing, time stopped densely, graduation and the scroll.
play_to_confession() {
  pass_opening
  answer_briefing
  stop_time_densely
  answer_graduation
  confession=$(sit_through_scroll)
}

# Prints the staff roll's id after the click on a real confession (within 5 s). In the gag
# ending the roll's load ends the game at once: that is told as such, since it means the stops
# of time did not lift a degree above 10, not that the roll failed to come.
wait_staff_roll() {
  staff_roll_or_gag ||
    fail "the game ended on the click on the confession: the gag ending came (no degree above 10)"
}
# As wait_staff_roll, but returns 1 when the game ended instead (the gag ending).
staff_roll_or_gag() {
  local deadline=$((SECONDS + 5)) id
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "^Ending\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  fail "no staff roll within 5 s of the click on the confession"
}
