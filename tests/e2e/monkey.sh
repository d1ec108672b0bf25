#!/usr/bin/env bash
# A monkey: random clicks (any button, sometimes with a modifier held), key presses (plain and
# with modifiers) and close requests on whatever windows the programs show, first over the game
# (restarted whenever it ends, and the album it may start) and then over the album alone. Each
# phase is bounded in time and in actions. Every program must end with status 0 or keep
# answering the window manager's ping; no log may hold a sanitizer report.
# Arguments: GAME_FOLDER OUTPUT_FOLDER WINDOW_PING_PROGRAM
# Environment: MONKEY_SEED (replays a run's choices), MONKEY_GAME_SECONDS (150),
# MONKEY_ENDING_SECONDS (60), MONKEY_ALBUM_SECONDS (60), MONKEY_ACTIONS (most actions per phase, 1500).
ping_program=$3
source "$(dirname "$0")/desktop.sh" "$1" "$2"

seed=${MONKEY_SEED:-$(((RANDOM << 15) | RANDOM))}
echo "monkey seed $seed (replay: MONKEY_SEED=$seed)"
RANDOM=$seed
max_actions=${MONKEY_ACTIONS:-1500}
# Leaks are checked too whenever a program ends by itself, beyond what tests/lsan.supp names.
# Each sanitizer ends a program with a status of its own, as in the test preset.
export ASAN_OPTIONS="detect_leaks=1:exitcode=41"
suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
export LSAN_OPTIONS="suppressions=$suppressions:exitcode=43"
export UBSAN_OPTIONS="print_stacktrace=1:exitcode=42"

programs=()  # pids of the programs the monkey plays with
children=()  # those started here, whose status can be read
seen="$out/titles-seen.txt"
: >"$seen"
: >"$out/actions.log"

# Keys without and with modifiers. Left out: the window manager's own bindings that hide or
# move windows away from the screen (Super, Ctrl+Alt+arrows, Alt+Space).
keys=(Return space Escape Tab BackSpace Delete y n a q 1 Left Right Up Down Home End F1 F5 F10
  Menu shift+Tab shift+a shift+Return ctrl+a ctrl+c ctrl+w ctrl+q ctrl+Return alt+y alt+n
  alt+Return ctrl+shift+z shift+F10 alt+F1)
modifiers=(shift ctrl alt)

start_program() {
  (cd "$work" && exec "./$1") >>"$out/$1.log" 2>&1 &
  programs+=($!)
  children+=($!)
  pids+=($!)
}

is_child() { [[ " ${children[*]} " == *" $1 "* ]]; }

# Drops the programs that have ended, checking the status of those started here; adopts a
# program that another one started (the album after the staff roll).
reap() {
  local pid live=() status id window_pid
  for pid in "${programs[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      live+=("$pid")
    elif is_child "$pid"; then
      status=0
      wait "$pid" || status=$?
      [ "$status" = 0 ] || fail "program $pid ended with status $status$(status_meaning "$status") (seed $seed)"
      echo "ended $pid status 0" >>"$out/actions.log"
    fi
  done
  programs=("${live[@]}")
  for id in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
    window_pid=$(xdotool getwindowpid "$id" 2>/dev/null) || continue
    if [[ " ${programs[*]} " != *" $window_pid "* ]] && [ "$(readlink "/proc/$window_pid/cwd")" = "$(cd "$work" && pwd)" ]; then
      programs+=("$window_pid")
      pids+=("$window_pid")
      echo "adopted $window_pid" >>"$out/actions.log"
    fi
  done
}

# The visible windows of the programs.
windows() {
  local id window_pid
  for id in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
    window_pid=$(xdotool getwindowpid "$id" 2>/dev/null) || continue
    [[ " ${programs[*]} " == *" $window_pid "* ]] && echo "$id"
  done
  return 0
}

# Every window of a running program answers a ping within 5 s.
expect_answering() {
  local id
  for id in $(windows); do
    xwininfo -id "$id" >/dev/null 2>&1 || continue  # gone meanwhile
    if ! "$ping_program" "$id" 5000; then
      xwininfo -id "$id" >/dev/null 2>&1 || continue
      fail "window $id ($(xdotool getwindowname "$id")) does not answer (seed $seed)"
    fi
  done
}

act() {
  local id=$1 roll=$((RANDOM % 100)) x y w h button modifier key how
  read -r x y w h < <(client_geometry "$id" 2>/dev/null) || return 0
  [ -n "$h" ] && ((w > 0 && h > 0)) || return 0
  echo "$(xdotool getwindowname "$id" 2>/dev/null)" >>"$seen"
  if ((roll < close_weight)); then
    how=wm
    ((RANDOM % 2)) && how=key
    echo "close $how $id" >>"$out/actions.log"
    ask_close "$id" "$how" 2>/dev/null || true
  elif ((roll < 55)); then
    x=$((RANDOM % w))
    y=$((RANDOM % h))
    button=1
    case $((RANDOM % 10)) in 7 | 8) button=3 ;; 9) button=2 ;; esac
    modifier=""
    ((RANDOM % 5 == 0)) && modifier=${modifiers[RANDOM % 3]}
    echo "click $button ${modifier:-plain} $id $x $y" >>"$out/actions.log"
    if [ -n "$modifier" ]; then
      xdotool mousemove --window "$id" "$x" "$y" keydown "$modifier" click "$button" keyup "$modifier" 2>/dev/null || true
    else
      xdotool mousemove --window "$id" "$x" "$y" click "$button" 2>/dev/null || true
    fi
  elif ((roll < 92)); then
    key=${keys[RANDOM % ${#keys[@]}]}
    echo "key $key $id" >>"$out/actions.log"
    xdotool windowactivate "$id" 2>/dev/null || true
    xdotool key "$key" 2>/dev/null || true
  else
    echo "wait" >>"$out/actions.log"
    sleep "0.$((RANDOM % 9 + 1))"
  fi
}

# Plays with the running programs for $2 seconds, starting program $1 whenever everything has
# ended (with no $1, the phase ends with the programs).
monkey_loop() {
  local program=$1 until=$((SECONDS + $2)) actions=0 restarts=0 list pid
  while ((SECONDS < until && actions < max_actions)); do
    reap
    if ((${#programs[@]} == 0)); then
      [ -n "$program" ] || break
      start_program "$program"
      restarts=$((restarts + 1))
      sleep 1
      continue
    fi
    mapfile -t list < <(windows)
    if ((${#list[@]} == 0)); then
      sleep 0.2
      continue
    fi
    act "${list[RANDOM % ${#list[@]}]}"
    actions=$((actions + 1))
    ((actions % 40 == 0)) && expect_answering
    sleep "0.0$((RANDOM % 9 + 1))"
  done
  reap
  expect_answering
  note "${program:-ending}: $actions actions, $restarts restarts"
  for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${programs[@]}"; do
    if is_child "$pid"; then wait "$pid" 2>/dev/null || true; fi
  done
  programs=()
}

phase() {
  echo "== phase $1: $2 s, at most $max_actions actions" >>"$out/actions.log"
  start_program "$1"
  monkey_loop "$1" "$2"
}

start_desktop
close_weight=8
phase poteperia "${MONKEY_GAME_SECONDS:-150}"
# The endings are rarely reached at random: a game played to graduation with a heroine's degree
# above 10, then the monkey from the graduation question on (the scroll, the confession, the
# staff roll, the album question and the album it may start).
source "$(dirname "$0")/ending_steps.sh"
echo "== phase ending: ${MONKEY_ENDING_SECONDS:-60} s" >>"$out/actions.log"
start_program poteperia
game_pid=${programs[0]}
title=$(wait_window "$title_window" 60)
click "$title" 150 110
answer_briefing
stop_time_densely
wait_window "^卒業式\$" 120 >/dev/null
monkey_loop "" "${MONKEY_ENDING_SECONDS:-60}"
close_weight=3
phase ppAlbum "${MONKEY_ALBUM_SECONDS:-60}"
expect_no_sanitizer_report
note "windows the monkey played with:"
sort "$seen" | uniq -c | sort -rn
note "no crash, no hang, no sanitizer report (seed $seed)"
