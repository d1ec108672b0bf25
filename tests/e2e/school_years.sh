#!/usr/bin/env bash
# Plays the school years as a person would: the briefing, stopping time and letting it run on,
# a phone call, and graduation day after the last day.
source "$(dirname "$0")/desktop.sh" "$@"

start_desktop
start_game
pass_opening
answer_briefing

main=$(wait_window "^ぽてぺりあ　メイン画面\$")
message=$(wait_window "^メッセージ\$")
note "main window $main, message window $message"
expect_client_size "$main" 300 138
expect_client_size "$message" 559 90
expect_centred "$main"
expect_close_box "$main" no
expect_close_box "$message" yes
read -r _ _ _ main_bottom < <(outer_edges "$main")
read -r left top right _ < <(outer_edges "$message")
gap=$((top - main_bottom))
((gap >= 12 && gap <= 14)) || fail "the message window is $gap px below the main window, not 13"
want=$(((screen_width - (right - left)) / 2))
((left - want <= 4 && want - left <= 4)) || fail "the message window is not centred across"
shot calendar-running

# Stop time: the day stays until the player lets time run on.
click "$main" 232 116
window_settles "$main" 1 stopped || fail "the calendar went on while time was stopped"
shot event-told

click "$message" 484 68
window_becomes "$main" 0.3 running changing || fail "the calendar did not run on"

# A second stop, by the keyboard: once time runs again the main window has the focus back on
# 時間よ止まれ, so Space, sent as a keyboard sends it to whatever window has the focus, stops
# time.
expect_active "$main" "the main window is not active while the days run"
xdotool key space
window_settles "$main" 1 stopped-by-key || fail "Space did not stop time"
shot second-event
click "$message" 484 68

# The phone is modal: no day passes while it is open.
click "$main" 232 84
phone=$(wait_window "^女子雄と電話\$")
expect_client_size "$phone" 298 146
expect_centred "$phone"
expect_close_box "$phone" yes
xprop -id "$phone" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
  fail "the phone window is not a dialog: $(xprop -id "$phone" _NET_WM_WINDOW_TYPE)"
xprop -id "$phone" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the phone window is in the task bar: $(xprop -id "$phone" _NET_WM_STATE)"
window_shot "$main" phone-1
sleep 1
window_shot "$main" phone-2
! shots_differ phone-1 phone-2 || fail "a day passed while the phone was open"
shot phone
click "$phone" 248 124
wait_gone "^女子雄と電話\$"

# Neither the message window nor the main window, which has no close box, can be closed. Time
# is stopped meanwhile, so that the last day cannot come first.
click "$main" 232 116
press "$message" alt+F4
press "$main" alt+F4
sleep 0.3
xdotool search --onlyvisible --name "^メッセージ\$" >/dev/null || fail "the message window closed"
xdotool search --onlyvisible --name "メイン画面" >/dev/null || fail "the main window closed"
click "$message" 484 68

# After the last day the main window goes and graduation day begins.
wait_window "^卒業式\$" 120 >/dev/null
xdotool search --onlyvisible --name "メイン画面" >/dev/null 2>&1 && fail "the main window stayed"
xdotool search --onlyvisible --name "^メッセージ\$" >/dev/null 2>&1 && fail "the message window stayed"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the school years"
note "school years played through to the graduation question"
