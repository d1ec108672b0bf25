#!/usr/bin/env bash
# Close requests at every stage of one game that the close does not end: the window manager's
# close (as the close box sends it) and Alt+F4, on the logo, the scenes, the strip, the
# briefing boxes, the main and message windows with time running and stopped, the phone, the
# graduation question, the scroll, the "中略" box, the confession, the staff roll and the album
# question. Each stage checks what that window does: nothing, refuse, or close and let the game
# go on. The closes that end the program are in closing_ends.sh.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

table="$out/table.txt"

# The scene titled /$1/ was closed before its own timer could have ended it, which takes at
# least $2 ms (its ticks never come early); prints how long it was on screen, from the server's
# events, which a busy machine does not make later.
expect_cut_short() {
  local shown
  shown=$(($(logged_at unmap "$1") - $(logged_at map "$1")))
  ((shown < $2)) || fail "the scene /$1/ stayed $shown ms, as long as it lasts unclosed ($2 ms)"
  echo "$shown"
}

# The date and the picture in a shot of the main window (not the buttons, whose look follows
# the focus and the pointer).
day="300x68+0+0"

expect_running() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended after closing $1"; }

# Window $1 ($2 names it) stays on screen after each kind of close request, the game runs on.
expect_refused() {
  local how
  for how in wm key; do
    ask_close "$1" "$how"
    sleep 0.4
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || fail "$2 went away on a $how close"
    expect_running "$2"
    table_row "$2" "$how" "stays; the game runs on"
  done
}

# Prints the id of a visible window titled /$1/ other than $2, waiting up to $3 seconds.
wait_other_window() {
  local deadline=$((SECONDS + $3)) id
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v "^$2\$" | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no other window titled /$1/ within $3 s"
}

# The album, if the game starts it, only leaves a mark.
album_stand_in

start_desktop
start_game

# The logo has no control menu: nothing happens, and it still hides itself on time.
logo=$(wait_window "^Pelkano\$" 30)
expect_refused "$logo" "logo"

# The scenes close as if they had ended: the opening goes on at once.
run=$(wait_window "^ppdemo1\$" 10)
sleep 0.5
ask_close "$run" wm
turn=$(wait_window "^ppdemo2\$" 10)
# Sixteen ticks of 400 ms.
shown=$(expect_cut_short "^ppdemo1\$" 6400)
table_row "running scene (ppdemo1)" wm "closes after $shown ms on screen; the turning scene follows"
sleep 0.3
ask_close "$turn" key
title=$(wait_window "$title_window" 10)
# Thirty ticks of 100 ms.
shown=$(expect_cut_short "^ppdemo2\$" 3000)
table_row "turning scene (ppdemo2)" key "closes after $shown ms on screen; the title follows"
xdotool search --onlyvisible --name "^ppdemo3\$" >/dev/null || fail "the strip went with the scenes"

# A replay, in which the running scene goes by Alt+F4 and the strip by the window manager:
# the strip goes, the opening still reaches its title.
xdotool mousemove --window "$title" 150 110 click 3
wait_gone "$title_window"
run=$(wait_window "^ppdemo1\$" 10)
sleep 0.3
ask_close "$run" key
wait_gone "^ppdemo1\$" 2
table_row "running scene, replay" key "closes; the opening goes on"
strip=$(wait_window "^ppdemo3\$" 2)
ask_close "$strip" wm
wait_gone "^ppdemo3\$" 2
expect_running "the strip"
table_row "caption strip (ppdemo3)" wm "closes; the opening goes on"
turn=$(wait_window "^ppdemo2\$" 5)
ask_close "$turn" wm
title=$(wait_window "$title_window" 10)
shown=$(expect_cut_short "^ppdemo2\$" 3000)
table_row "turning scene, replay" wm "closes after $shown ms on screen; the title follows"
shot title-without-strip
click "$title" 150 110
wait_gone "$title_window"

# Each briefing box closes as its OK button does and the next one comes.
how=wm
for box_title in "説明なのねん \\(1/3\\)" "説明なのねん \\(2/3\\)" "説明なのねん \\(3/3\\)" "Here we GO!"; do
  box=$(wait_window "^$box_title\$" 20)
  sleep 0.2
  ask_close "$box" "$how"
  wait_gone_id "$box" 3
  expect_running "a briefing box"
  table_row "briefing box $(echo "$box_title" | tr -d '\\')" "$how" "closes as OK; the game goes on"
  if [ "$how" = wm ]; then how=key; else how=wm; fi
done
xdotool search --onlyvisible --name "^ppdemo3\$" >/dev/null && fail "a strip stayed into the game"

# The main window (no close box) and the message window (refuses) with time running...
main=$(wait_window "^ぽてぺりあ　メイン画面\$")
message=$(wait_window "^メッセージ\$")
window_shot "$main" running-before
expect_refused "$main" "main window, running"
expect_refused "$message" "message window, running"
window_shot "$main" running-after
shots_differ running-before running-after "$day" || fail "the days stopped running"

# ...and with time stopped: the day stays.
click "$main" 232 116
sleep 0.5
window_shot "$main" stopped-before
expect_refused "$main" "main window, stopped"
expect_refused "$message" "message window, stopped"
window_shot "$main" stopped-after
! shots_differ stopped-before stopped-after "$day" || fail "a day passed while time was stopped"

# The phone, opened with time stopped: the window manager's close of the main window behind it
# changes nothing. Alt+F4 there goes to the active window, which is the phone (the window
# manager hands the focus to a modal window): the phone closes, time stays stopped.
click "$main" 232 84
phone=$(wait_window "^女子雄と電話\$")
sleep 0.3
ask_close "$main" wm
sleep 0.4
expect_running "the main window behind the phone"
xwininfo -id "$main" | grep -q IsViewable || fail "the main window went behind the phone"
xwininfo -id "$phone" | grep -q IsViewable || fail "the phone went on a close of the main window"
table_row "main window behind the phone" wm "nothing"
ask_close "$main" key
wait_gone "^女子雄と電話\$" 3
xwininfo -id "$main" | grep -q IsViewable || fail "the main window went on Alt+F4 with the phone"
expect_running "Alt+F4 with the phone open"
table_row "phone (Form4), time stopped" key "Alt+F4 over the main window closes the phone"
window_shot "$main" stopped-after-phone
! shots_differ stopped-before stopped-after-phone "$day" || fail "a day passed after the phone"

# With time running again, the phone closed by its close box: the calendar goes on.
click "$message" 484 68
sleep 0.2
click "$main" 232 84
phone=$(wait_window "^女子雄と電話\$")
sleep 0.3
window_shot "$main" phone-open
sleep 0.5
window_shot "$main" phone-still
! shots_differ phone-open phone-still "$day" || fail "a day passed with the phone open"
ask_close "$phone" wm
wait_gone "^女子雄と電話\$" 3
sleep 0.5
window_shot "$main" phone-closed
shots_differ phone-open phone-closed "$day" || fail "the calendar did not go on after the phone"
table_row "phone (Form4), time running" wm "closes; the calendar goes on"

stop_time_densely

# The graduation question: a close counts as No, which asks the same question again.
box=$(wait_window "^卒業式\$" 120)
for how in wm key; do
  ask_close "$box" "$how"
  sleep 0.4
  box=$(wait_window "^卒業式\$" 3)
  expect_running "the graduation question"
  table_row "graduation question" "$how" "counts as No: asked again"
done
press "$box" y
wait_gone "^卒業式\$"

# The scroll has no close box; its "中略" box closes as its OK button does.
scroll=$(wait_window "^告白\$")
expect_refused "$scroll" "scroll (ending1)"
box=$(wait_window "^ぽてぺん\$" 10)
sleep 0.3
ask_close "$box" wm
wait_gone "^ぽてぺん\$" 3
wait_gone_id "$scroll" 3
confession=$(wait_other_window "^告白\$" "$scroll" 5)
table_row "\"中略\" box" wm "closes as OK; the confession follows"

# The confession and the staff roll have no close box.
sleep 0.3
expect_refused "$confession" "confession (Form2)"
click "$confession" 120 60
roll=$(wait_staff_roll)
sleep 0.5
window_shot "$roll" roll-before
expect_refused "$roll" "staff roll (Form5)"
window_shot "$roll" roll-after
shots_differ roll-before roll-after || fail "the staff roll stopped rolling"

# The album question: a close counts as No; the game ends without starting the album.
question=$(wait_window "^凝るねー\$" 25)
sleep 0.3
ask_close "$question" wm
expect_exit 5 0
expect_album_not_started "the album started after the question was closed"
table_row "album question" wm "counts as No: the game ends, status 0"
expect_no_sanitizer_report
note "every close request answered as expected"
cat "$table"
