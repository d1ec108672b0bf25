#!/usr/bin/env bash
# The programs write nothing: a whole game to a real confession, its staff roll, the album it
# starts and a heroine's sequence in the album, all in a read-only copy of the game folder, as
# an unprivileged user whose home folder is read-only. Afterwards nothing in either folder has
# changed.
source "$(dirname "$0")/desktop.sh" "$@"
source "$(dirname "$0")/ending_steps.sh"

# The super-user writes whatever the permissions say: the test would prove nothing.
prepare_unprivileged_run
home="$shared/home"
runtime="$shared/runtime"
mkdir -p "$home" "$runtime"
if [ "$(id -u)" = 0 ]; then
  chown nobody:nogroup "$home" "$runtime"
fi
chmod 700 "$runtime"
# The game starts the real album through a stand-in of the same name that records the album's
# exit status (the album is no child of this script) in a folder of its own, outside the folders
# that must not change.
records="$shared/records"
mkdir -p "$records"
if [ "$(id -u)" = 0 ]; then
  chown nobody:nogroup "$records"
fi
album_recording_stand_in "$records/album.status"
chmod -R a-w "$work"
chmod 555 "$home"

# Every entry with its kind, size, permissions, modification time and content.
snapshot() {
  (cd "$1" && find . -printf '%y %s %m %T@ %p\n' | sort &&
    find . -type f -exec sha256sum {} + | sort -k 2)
}
snapshot "$work" >"$out/folder-before"
snapshot "$home" >"$out/home-before"

start_desktop
# The sanitizers' settings go along (the leak checker's suppressions among them).
sanitizers=()
for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!v:-}" ] && sanitizers+=("$v=${!v}")
done
(cd "$work" && exec env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" \
  XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 "${sanitizers[@]}" "${as_user[@]}" ./poteperia) \
  >"$out/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

play_to_confession
click "$confession" 120 60
wait_window "^Ending\$" 5 >/dev/null
question=$(wait_window "^凝るねー\$" 30)
shot album-question
press "$question" y
expect_exit 5 0

wait_started_album 10
[ "$(stat -c %U "/proc/$album_pid")" = "$(stat -c %U "$runtime")" ] ||
  fail "the album runs as $(stat -c %U "/proc/$album_pid")"
buttons="345x34+0+264"
sleep 0.5
xdotool mousemove 1000 700  # away from the buttons, whose look follows the pointer
sleep 0.2
window_shot "$album" album-idle
# 謎野　恩菜: the buttons go, two pictures fly into the top frames, then the buttons come back.
click "$album" 300 280
xdotool mousemove 1000 700
sleep 1
window_shot "$album" album-playing
shots_differ album-idle album-playing "$buttons" 1500 ||
  fail "the buttons stayed while the sequence played ($changed pixels changed)"
back=""
for _ in $(seq 30); do
  sleep 0.5
  window_shot "$album" album-after-sequence
  if ! shots_differ album-idle album-after-sequence "$buttons" 1500; then
    back=yes
    break
  fi
done
[ -n "$back" ] || fail "the buttons did not come back within 16 s"
for frame in "160x120+8+8" "160x120+176+8"; do
  shots_differ album-idle album-after-sequence "$frame" 10000 ||
    fail "the frame at $frame holds no picture ($changed pixels changed)"
done
for frame in "160x120+8+136" "160x120+176+136"; do
  ! shots_differ album-idle album-after-sequence "$frame" 1000 ||
    fail "the frame at $frame is not empty ($changed pixels changed)"
done
press "$album" alt+F4
expect_album_ended 20 "Alt+F4"

expect_no_sanitizer_report
snapshot "$work" >"$out/folder-after"
snapshot "$home" >"$out/home-after"
diff "$out/folder-before" "$out/folder-after" || fail "the game folder changed"
diff "$out/home-before" "$out/home-after" || fail "the home folder changed"
note "a whole game and an album sequence in read-only folders; nothing changed"
