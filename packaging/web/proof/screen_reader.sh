#!/usr/bin/env bash
# Plays a whole game and the album in the web page from the keyboard alone (keys through XTEST),
# in Firefox with a window on a virtual screen, with the desktop's screen reader, Orca, started
# as a desktop session starts it (tests/e2e/reader.sh, as the desktop's screen_reader.sh does):
# the browser finds the reader through the desktop settings and turns its accessibility on by
# itself. The player waits for Orca before each key, as a blind player does; the test fails when
# a line a player needs is not spoken: the buttons by name as they get the focus, each event the
# message window showed at its stop of time (and no other), 次いってみよう, the phone's levels,
# the confession and the album's buttons. The spoken lines are kept in spoken.txt.
# Usage: screen_reader.sh WEB_FOLDER OUTPUT_FOLDER. Needs root (a user of its own for Orca).
source "$(dirname "$0")/../../../tests/e2e/desktop.sh" "$@"
source "$(dirname "$0")/../../../tests/e2e/reader.sh"

browser=/usr/bin/firefox-esr
[ -x "$browser" ] || fail "no Firefox ($browser): apt-get install firefox-esr"
prepare_reader_user
# A failure keeps what Orca said up to it (fail, scripts/helpers.sh, calls this).
keep_on_failure() { cp "$reader_log" "$out/orca-debug.log" 2>/dev/null; }
# The reader's user reads the page's windows with this.
cp "$(dirname "$0")/read_window.py" "$shared/read_window.py"
chmod 644 "$shared/read_window.py"

# The page from the web folder, on this machine only.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$work" "$port" >"$out/server.log" 2>&1 &
pids+=($!)
until curl -sf "http://127.0.0.1:$port/index.html" >/dev/null; do sleep 0.2; done

# A screen large enough for the page's 1024 by 768 screen and the browser around it.
start_xvfb 1280x1024 "$out/xvfb.log" || fail "the virtual screen did not start"
pids+=("$xvfb_pid")
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
wait_for_window_manager || fail "the window manager did not start"
start_reader

# A fresh profile of the user's own that asks nothing on its first start.
profile="$home/firefox"
mkdir -p "$profile"
cat >"$profile/user.js" <<'JS'
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
user_pref("browser.tabs.warnOnClose", false);
JS
[ -n "${owner:-}" ] && chown -R "$owner" "$profile"
game_from=$(stat -c %s "$reader_log" 2>/dev/null || echo 0)
as_reader "$browser" --no-remote --new-instance --kiosk --profile "$profile" \
  "http://127.0.0.1:$port/index.html" >"$out/browser.log" 2>&1 &
pids+=($!)
# The browser's window, in front with the focus, as a player has it.
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --class firefox 2>/dev/null | tail -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no browser window within 30 s: $(tail -n 5 "$out/browser.log")"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

# Keys go to the browser's window, which has the focus on this desktop.
key() { xdotool key "$@"; }
# Waits until Orca has said a line matching $1 (an extended regular expression) since the last
# listen, and no longer: the days run meanwhile, a day each hundredth of a second.
await_said() {
  local deadline=$((SECONDS + 30))
  until spoken_since | grep -q -E -- "$1"; do
    ((SECONDS < deadline)) || fail "Orca did not say /$1/ within 30 s: $(spoken_since | tail -n 6 | tr '\n' '|')"
    sleep 0.02
  done
  heard_upto=$(stat -c %s "$reader_log")
}
# What Orca said between log offset $1 and the end of the last listen, one thing a row.
said_after() {
  tail -c +$(($1 + 1)) "$reader_log" | head -c $((heard_upto - $1)) | grep -a -- ' - SPEECH OUTPUT: ' |
    sed "s/^.* - SPEECH OUTPUT: '//" || true
}

# Orca 43 says "push button" where Orca 48 says "button"; what it said is read without the
# voice it notes after it.
button='(push )?button\.'
# The event at each stop: what the message window shows, read from the browser's accessibility
# tree on the desktop's bus as Orca reads it (read_window.py), and what Orca said of it (the page
# told it, and Orca reads the window as it takes the focus): the same event, so that a window
# left showing an earlier day's event fails here. The events are kept in events.txt.
: >"$out/events.txt"
check_stop() {
  local told shown line
  shown=$(as_reader /usr/bin/python3 "$shared/read_window.py" メッセージ) ||
    fail "at stop $stops no message window in the browser's accessibility tree"
  told=$(said_after "$1" | sed "s/'[[:space:]]*{[^}]*}$//; s/'$//" | grep -- '^［' || true)
  [ -n "$told" ] || fail "at stop $stops Orca did not tell the event"
  while read -r line; do
    [ "$(echo "$line" | tr -d ' ')" = "$(echo "$shown" | tr -d ' \n')" ] ||
      fail "at stop $stops Orca said \"$line\" but the message window shows \"$(echo "$shown" | tr '\n' '/')\""
  done <<<"$told"
  echo "$shown" | paste -sd '/' | sed 's|/| / |g' >>"$out/events.txt"
  ((stops > 3)) || note "stop $stops: Orca said: $(said_after "$1" | sed "s/'[[:space:]]*{[^}]*}$//; s/'$//" | tr '\n' '|')"
}

# One game, from the page's cover to the confession; sets ending: "confession", or "gag" when no
# degree passed 10 and the page offers to play again.
play_game() {
  # The page's cover: its start button, then the first key starts the game.
  listen 1.5 "どれかのキーを押すと始まります"
  key Return
  # The opening and the title window, twice (R replays it with the next verse), as on the
  # desktop.
  local refrain="♪ぽぉ～てぇ～ぺぇ～りぃ～あぁ～～" title="左クリックでスタート" box mark
  listen 1.5 "$refrain" "$title"
  key r
  listen 1.5 "$refrain" "$title"
  key Return
  for box in "説明なのねん \\(1/3\\)" "説明なのねん \\(2/3\\)" "説明なのねん \\(3/3\\)" "Here we GO!"; do
    listen 1.5 "^$box dialog" "^OK $button"
    key Return
  done
  # The days run with 時間よ止まれ focused, a day each hundredth of a second: the player presses
  # Space as soon as the reader tells the main window. Space stops time: the event is told and
  # 次いってみよう takes the focus; Space there lets time run on, until graduation. T phones
  # while the days run, once, after the first stop.
  stops=0
  local phoned=false event="^［" levels="ぽてぺん度 [0-9]"
  await_said "^時間よ止まれ $button"
  while :; do
    mark=$heard_upto
    key space
    listen 0.3 "($event|卒業式)"
    said_after "$mark" | grep -q 卒業式 && break
    stops=$((stops + 1))
    said_after "$mark" | grep -q -E "^次いってみよう $button" || listen 0.3 "^次いってみよう $button"
    check_stop "$mark"
    mark=$heard_upto
    key space
    await_said "(^[0-9]+年目|^時間よ止まれ $button|卒業式)"
    said_after "$mark" | grep -q 卒業式 && break
    if ! $phoned; then
      phoned=true
      mark=$heard_upto
      key t
      listen 1 "($levels|卒業式)"
      said_after "$mark" | grep -q 卒業式 && break
      key Return
      await_said "(^[0-9]+年目|^時間よ止まれ $button|卒業式)"
      said_after "$mark" | grep -q 卒業式 && break
    fi
  done
  note "stopped time $stops times in the school years"
  # Graduation: Enter says No and the question comes again; Tab moves from いいえ to はい, which
  # Space presses.
  listen 2
  key Return
  listen 1.5 "^卒業式 dialog"
  key Tab
  listen 1 "^はい\\(Y\\) $button"
  key space
  listen 2 "^ぽてぺん dialog"
  key Return
  listen 1.5 "^「"
  mark=$heard_upto
  key Return
  listen 1.5 "(^凝るねー dialog|^もう一度遊ぶ $button)"
  if said_after "$mark" | grep -q もう一度遊ぶ; then
    ending=gag
  else
    ending=confession
  fi
}

games=1
play_game
while [ "$ending" = gag ]; do
  ((games < 6)) || fail "the gag ending came in $games games in a row"
  note "the gag ending came: no degree passed 10 in $stops stops of time; playing again"
  game_from=$(stat -c %s "$reader_log")
  : >"$out/events.txt"
  key Return
  games=$((games + 1))
  play_game
done
key y
# The album opens in the game's place, its first heroine's button focused (Orca names the window
# and, still taking in the new page, not always the button). Tab and Shift+Tab move between the
# heroines; Space shows her pictures, and once the buttons are back Tab moves on again.
listen 2 "^Poteperia Album Mode dialog"
key Tab
listen 1 "^湯出田　タ子 $button"
key shift+Tab
listen 1 "^螺子野　沙希 $button"
key space
sleep 30
key Tab
listen 1 "^(湯出田　タ子|板角　ゆかり|謎野　恩菜|螺子野　沙希) $button"

stop_reader
cp "$reader_log" "$out/orca-debug.log"
spoken_rows <"$out/orca-debug.log" | sed "s/'[[:space:]]*{[^}]*}$//; s/'$//" >"$out/spoken.txt"
[ -s "$out/spoken.txt" ] || fail "Orca's log holds no spoken line"
# What it said of the game that came to the confession, in order.
heard=$(head -c "$game_from" "$out/orca-debug.log" | spoken_rows | wc -l)
expect_said "the cover's button" "^クリックするか、どれかのキーを押すと始まります $button"
expect_said "the logo window" "^Pelkano ロゴ dialog"
expect_said "verse 1, line 1" "^♪遅刻遅刻と　パンくわえ～"
expect_said "the title window and its keys" \
  "^左クリックでスタート、右クリックで… dialog Enter か Space でスタート、R で次の歌詞のオープニング"
expect_said "verse 2, line 1" "^♪犬に追われて　すってんころりん"
expect_said "the title window again" "^左クリックでスタート、右クリックで… dialog"
expect_said "the first briefing box and its text" "^説明なのねん \\(1/3\\) dialog このゲームの目的は"
expect_said "its button" "^OK $button"
expect_said "the last briefing box" "^Here we GO! dialog"
expect_said "the main window" "^ぽてぺりあ　メイン画面 dialog"
expect_said "the focused 時間よ止まれ" "^時間よ止まれ $button"
expect_said "the day's event when time stopped" "^［[^］]+］ ?[^：]+：「.*」"
expect_said "the message window" "^メッセージ dialog"
expect_said "the way on" "^次いってみよう $button"
[ "$(said_row $((heard + 1)))" = "時間がまた流れます." ] ||
  fail "Orca did not say what the way on does after it: $(said_row $((heard + 1)))"
names="螺子野　沙希 ぽてぺん度 [0-9]+、湯出田　タ子 ぽてぺん度 [0-9]+、板角　ゆかり ぽてぺん度 [0-9]+"
# Read with the phone's name, or as its description when the focus comes to it from the main
# window (Orca then reads its first line, 女子雄's words, before it).
expect_said "the phone's names and levels, phoned by T" "^(女子雄と電話 dialog )?$names"
expect_said "the phone's button" "^よし $button"
expect_said "the graduation question" "^卒業式 dialog"
expect_said "its default button" "^いいえ\\(N\\) $button"
expect_said "はい after Tab" "^はい\\(Y\\) $button"
expect_said "the confession's words" "^「[^」]+」ぽてぺん！"
expect_said "the way on from it" "Enter か Space で次へ"
expect_said "the staff roll's names" "^ぽてぺりあ.*螺子野沙希.*伝説の木下Ⅱ"
expect_said "the album question" "^凝るねー dialog"
expect_said "the album window" "^Poteperia Album Mode dialog"
expect_said "the second heroine's button, after Tab" "^湯出田　タ子 $button"
expect_said "the first heroine's button, after Shift+Tab" "^螺子野　沙希 $button"
expect_said "a heroine's button, after her pictures and Tab" "^(螺子野　沙希|湯出田　タ子|板角　ゆかり|謎野　恩菜) $button"
note "Orca told $(wc -l <"$out/events.txt") events, each as the message window showed it at its stop"
note "Orca said every line a player needs, through a game in the page and the album, from the keyboard"
