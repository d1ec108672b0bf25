#!/usr/bin/env bash
# The game at a display scale above 100 %, as most laptops run: each window's client area is its
# layout's size times the scale, placed as at 100 % (centred, the strip at three quarters of the
# screen's height, the message window below the main window), with its texts and pictures drawn
# at that scale. On Linux the scale is Qt's (QT_SCALE_FACTOR); under Wine it is the Windows
# display's (LogPixels, 96 for 100 %), which the toolkit follows.
# Arguments: GAME_FOLDER OUTPUT_FOLDER SCALE (1.25, 1.5, 2, ...)
scale=$3
source "$(dirname "$0")/desktop.sh" "$1" "$2"
e2e_scale=$scale
# Room for the largest window at twice its size, as on a laptop's 1920x1080 display.
screen_width=1920
screen_height=1080

start_desktop
if $under_wine; then
  dpi=$(awk -v s="$scale" 'BEGIN { printf "%d", 96 * s + 0.5 }')
  for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
    env -u DISPLAY wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f \
      >>"$out/wineboot.log" 2>&1 || fail "cannot set Wine's display to $dpi dpi"
  done
  wineserver -w
  note "Windows display at $dpi dpi"
else
  export QT_SCALE_FACTOR=$scale
  note "QT_SCALE_FACTOR=$scale"
fi

# Reads window $1 once (some windows of the opening show for 3 s, and under Wine each question
# starts a Windows program): its client size in cw ch, its outer edges in ol ot or ob.
measure() {
  if $under_wine; then
    read -r cw ch ol ot or ob _ < <(windows_geometry "$1")
  else
    local x y l r t b
    read -r x y cw ch < <(client_geometry "$1")
    read -r l r t b < <(frame_extents "$1")
    ol=$((x - l)) ot=$((y - t)) or=$((x + cw + r)) ob=$((y + ch + b))
  fi
}

# Window $1's client area is $2 x $3 layout pixels at the scale, within a pixel (the toolkit
# rounds a fractional size either way); with $4 = centred, its outer frame is centred on the
# screen within 2 pixels.
expect_at_scale() {
  local want_w want_h
  measure "$1"
  want_w=$(scaled "$2") want_h=$(scaled "$3")
  ((${cw:-0} - want_w <= 1 && want_w - ${cw:-0} <= 1 && ${ch:-0} - want_h <= 1 && want_h - ${ch:-0} <= 1)) ||
    fail "window $1 client area ${cw}x$ch at scale $scale, expected ${want_w}x$want_h ($2x$3 times $scale)"
  note "window $(xdotool getwindowname "$1" 2>/dev/null): ${cw}x$ch, $2x$3 times $scale; outer $ol,$ot-$or,$ob"
  [ "${4:-}" = centred ] || return 0
  local want_l=$(((screen_width - (or - ol)) / 2)) want_t=$(((screen_height - (ob - ot)) / 2))
  ((ol - want_l <= 2 && want_l - ol <= 2 && ot - want_t <= 2 && want_t - ot <= 2)) ||
    fail "window $1 is at $ol,$ot; centred would be $want_l,$want_t"
}

start_game
logo=$(wait_window "^Pelkano\$" 30)
expect_at_scale "$logo" 251 92 centred
sleep 1.5
window_shot "$logo" logo

strip=$(wait_window "^ppdemo3\$" 10)
expect_at_scale "$strip" 474 33
want=$((screen_height * 3 / 4))
((ot - want <= 2 && want - ot <= 2)) || fail "the strip's top is at $ot, not $want"
turn=$(wait_window "^ppdemo2\$" 15)
expect_at_scale "$turn" 131 136 centred
title=$(wait_window "$title_window" 15)
expect_at_scale "$title" 317 237
sleep 0.5
window_shot "$title" title
shot opening
click "$title" 150 110
wait_gone "$title_window"
answer_briefing

main=$(wait_window "^ぽてぺりあ　メイン画面\$")
message=$(wait_window "^メッセージ\$")
expect_at_scale "$main" 300 138 centred
main_bottom=$ob
expect_at_scale "$message" 559 90
left=$ol right=$or
# 200 twips (13.3 layout pixels) below the main window's outer edge, which the toolkit knows in
# whole layout pixels: within one of them, and a pixel of the screen's rounding.
gap=$((ot - main_bottom)) want=$(scaled 13.33) within=$(($(scaled 1) + 1))
((gap - want <= within && want - gap <= within)) ||
  fail "the message window is $gap px below the main window, not $want ± $within (13.3 times $scale)"
want=$(((screen_width - (right - left)) / 2))
((left - want <= 4 && want - left <= 4)) || fail "the message window is not centred across"

# Time stopped: the day's picture and the event told, at the scale.
click "$main" 232 116
sleep 1
window_shot "$main" main-stopped
window_shot "$message" event-told
shot event-told
click "$message" 484 68
# The days run on before the phone is asked for: a click on the main window while time still
# stands, the message window's click not yet handled on a busy machine, opens nothing.
window_becomes "$main" 0.3 running changing || fail "the calendar did not run on"

click "$main" 232 84
phone=$(wait_window "^女子雄と電話\$")
expect_at_scale "$phone" 298 146 centred
sleep 0.5
window_shot "$phone" phone
shot phone
click "$phone" 248 124
wait_gone "^女子雄と電話\$"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
note "logo, opening, main and message windows and phone at scale $scale"
