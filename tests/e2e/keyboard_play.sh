# shellcheck shell=bash
# A whole game played from the keyboard alone, as a player with a screen reader plays it, for the
# screen reader plays: from the title window to Yes at the album question. Source after
# desktop.sh and ending_steps.sh, once the game has started: they set the variables read here;
# what is set here (stopped_at, ending, ...) is read by the play that sources it.
# shellcheck disable=SC2154,SC2034
#
# The calling script defines these hooks, each play its own way (by design, so the same names
# stand in several scripts: check_scripts in scripts/helpers.sh lists them):
#   listen [SECONDS [WHAT...]]  hears a window out: until a screen reader has said each WHAT (an
#                     extended regular expression over a line it speaks; the song's refrain, a
#                     box's title, the day's event) and then SECONDS more of silence (default
#                     1.5 s), or, where no reader can be heard, a pause of SECONDS
#   keys_go_to ID     succeeds when window ID has the keyboard now (the game activates its
#                     windows itself; how that is seen depends on the platform)
# and may define at_stage NAME, called at a few stages (a shot, say).
# keyboard_play sets main, message, confession and stopped_at (the time of the first stop of
# time, HH:MM:SS.NNNNNNNNN), stops, nudges, and ending: "confession", or "gag" when no degree
# passed 10 and the game ended on the Return at the confession, as a player may meet it.

stage() { if declare -F at_stage >/dev/null; then at_stage "$1"; fi; }

# Waits up to 10 s until the game has made window $1 the active one; fails saying $2.
expect_activated() {
  local deadline=$((SECONDS + 10))
  until keys_go_to "$1"; do
    ((SECONDS < deadline)) || fail "$2"
    sleep 0.05
  done
}

# Answers the phone $1 with Return and waits until it has gone. Under Wine a key sent just after
# the phone was shown was once lost (the phone stayed, its button focused, nothing told): Wine
# may still be handing X's focus over. A player then presses again, and so does this, once, saying
# so; on Linux the phone must go at the first press.
answer_phone() {
  press "$1" Return
  if $under_wine && ! wait_gone_quietly "^女子雄と電話\$" 5; then
    note "the phone stayed after Return (X focus on $(xdotool getwindowfocus 2>/dev/null)," \
      "phone $1); pressed again"
    press "$1" Return
  fi
  wait_gone "^女子雄と電話\$"
}

graduation_shown() { xdotool search --onlyvisible --name "^卒業式\$" >/dev/null 2>&1; }

# Waits until window $1 is the active one; fails (1) once the graduation question shows. A
# window the game asked for but that the window manager did not activate within 2 s (a player
# would switch to it) is activated from here. The days run on while this waits, so the sooner
# it sees the activation, the more stops of time the school years hold.
await_active() {
  local deadline=$((SECONDS + 30)) nudge=$((${EPOCHREALTIME/./} + 2000000)) polls=0
  until keys_go_to "$1"; do
    # The search for the question takes longer than a day: the days run on while it looks, so
    # it is made at every tenth look only.
    if ((++polls % 10 == 0)); then
      graduation_shown && return 1
      kill -0 "$game_pid" 2>/dev/null || fail "the game ended in the school years"
    fi
    ((SECONDS < deadline)) || fail "window $1 was not activated within 30 s"
    if ((${EPOCHREALTIME/./} > nudge)); then
      nudges=$((nudges + 1))
      xdotool windowactivate "$1" 2>/dev/null || true
      nudge=$((${EPOCHREALTIME/./} + 2000000))
    fi
    sleep 0.01
  done
}

keyboard_play() {
  local title box_title box phone
  # What a player waits to hear: the song's refrain and the title's keys at the end of a verse,
  # the main window's name as the days begin, the day's event ([place] first), the phone's levels, the confession's words (「...」); each
  # matched against the first line of what the reader says.
  local refrain="♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～" title_keys="Enter か Space でスタート"
  local event="^(notification )?［" levels="ぽてぺん度 [0-9]"
  # The opening with its first verse; R at the title replays it with the next verse, then Enter
  # starts the game.
  title=$(wait_window "$title_window" 90)
  listen 1.5 "$refrain" "$title_keys"
  press "$title" r
  wait_gone "$title_window"
  title=$(wait_window "$title_window" 90)
  listen 1.5 "$refrain" "$title_keys"
  press "$title" Return
  wait_gone "$title_window"

  for box_title in "説明なのねん \\(1/3\\)" "説明なのねん \\(2/3\\)" "説明なのねん \\(3/3\\)" "Here we GO!"; do
    box=$(wait_window "^$box_title\$" 20)
    listen 1.5 "$box_title"
    press "$box" Return
    wait_gone "^$box_title\$"
  done

  main=$(wait_window "^ぽてぺりあ　メイン画面\$")
  message=$(wait_window "^メッセージ\$")
  listen 3 "^ぽてぺりあ　メイン画面"
  # Space presses 時間よ止まれ, which has the focus while the days run; the time is kept to see
  # how soon the reader tells the day's event.
  press "$main" space
  stopped_at=$(date +%H:%M:%S.%N)
  # The way on (次いってみよう) takes the focus when time stops.
  expect_activated "$message" "the message window did not take the focus when time stopped"
  stage time-stopped
  listen 2 "$event" 次いってみよう
  # The phone, from the main window's other button: Tab, then Space; Enter answers よし.
  press "$main" Tab
  xdotool key space
  phone=$(wait_window "^女子雄と電話\$")
  stage phone
  listen 3 "$levels"
  answer_phone "$phone"
  # The main window has the focus again once the phone has gone: the message window is activated
  # only then, so that Space goes there and not to the phone's button.
  expect_activated "$main" "the main window did not take the focus back from the phone"
  # Back to the message window, where Space lets time run on; the game then activates the main
  # window again, on the next day.
  press "$message" space
  expect_activated "$main" "the days did not run on after Space in the message window"
  # While the days run, 時間よ止まれ has the focus (each day gives it back), and T phones.
  listen 1
  xdotool key t
  phone=$(wait_window "^女子雄と電話\$")
  note "T phoned while the days ran"
  listen 3 "$levels"
  answer_phone "$phone"
  expect_activated "$main" "the main window did not take the focus back from the phone"

  # Space in the main window stops time, Space in the message window lets it run on, on as many
  # days as can be, so that a heroine's degree passes 10 and she confesses. The game itself says
  # when each key is due: it activates the message window when time stops and the main window
  # when the days run again, so each Space goes to the window that the game has just activated
  # (each window of the two waits for this Space alone). The game is never held (SIGSTOP), as the
  # endings' mouse plays hold it: the screen reader asks the game about every change and waits
  # for its word, and a held game held the reader minutes behind.
  stops=0 nudges=0
  while await_active "$main"; do
    xdotool key space
    await_active "$message" || break
    stops=$((stops + 1))
    # The player hears the event out before going on: the reader works through some thirty
    # changes for each stop (the event, the windows' activation and focus, the date), and one
    # left more than fifty behind spent its time sorting what it was told and fell minutes
    # behind.
    listen 1 "$event"
    xdotool key space
  done
  note "stopped time $stops times in the school years ($nudges windows activated by the script)"

  # Graduation day: Enter (No, asked again), then Y; Enter closes the scroll's box; Enter goes
  # on from the confession to the staff roll, and after the roll the game offers the album: Y
  # starts it, and the game ends.
  box=$(wait_window "^卒業式\$" 120)
  listen 3 卒業式
  press "$box" Return
  wait_gone_id "$box"
  box=$(wait_window "^卒業式\$" 5)
  listen 1.5 卒業式
  press "$box" y
  wait_gone "^卒業式\$"
  confession=$(sit_through_scroll)
  listen 1.5 "^(notification )?「"
  press "$confession" Return
  if ! staff_roll_or_gag >/dev/null; then
    note "the gag ending came: no degree passed 10 in $stops stops of time"
    ending=gag
    return 0
  fi
  ending=confession
  note "a heroine confessed: the staff roll"
  stage staff-roll
  box=$(wait_window "^凝るねー\$" 60)
  listen 1.5 凝るねー
  press "$box" y
}
