# shellcheck shell=bash
# The desktop's screen reader, Orca, started as a desktop session starts it, for the plays that
# listen to it (screen_reader.sh on the desktop, packaging/web/screen_reader.sh in the browser):
# a user of the run's own, a session bus and an accessibility bus, the screen reader switched on
# in the desktop settings; what Orca says is read from its debug log. Source after desktop.sh.
#
# prepare_reader_user   the user, its home and the desktop's environment (desktop_env,
#                       as_reader CMD..., reader_log); after prepare_unprivileged_run's copy
# start_reader          the buses, the setting and Orca, once it is ready (on a display)
# stop_reader           ends Orca, whose log is complete only then
# listen, spoken_since  what a player hears while playing; spoken_rows, find_said, expect_said,
#                       expect_said_between, expect_said_in_any_order read the spoken lines
#                       ($out/spoken.txt) afterwards.
# The folders ($out, $shared) and the user (as_user) come from desktop.sh.
# shellcheck disable=SC2154

prepare_reader_user() {
  prepare_unprivileged_run
  # The screen reader, its desktop and the game run as a user of this run's own: Orca refuses to
  # start while another Orca of the same user runs anywhere on the machine (a player's own reader,
  # or another test's), and the player's own reader is never replaced. As the super-user the run
  # takes a user id that no account and no process has; the game is played from a copy that user
  # can reach. Run as anyone else, it is that user's, and says so when an Orca of theirs runs.
  if ((${#as_user[@]})) && unshare --mount true 2>/dev/null; then
    for _ in $(seq 100); do
      reader_user=$((50000 + RANDOM % 10000))
      getent passwd "$reader_user" >/dev/null || pgrep -u "$reader_user" >/dev/null || break
    done
    # The bus daemons want an account: the user's programs see one in the system's account files,
    # extended in a mount namespace of their own; the system's files stay as they are.
    cp /etc/passwd "$shared/passwd"
    echo "poteperia-reader:x:$reader_user:$reader_user::$shared/home:/usr/sbin/nologin" >>"$shared/passwd"
    cp /etc/group "$shared/group"
    echo "poteperia-reader:x:$reader_user:" >>"$shared/group"
    chmod 644 "$shared/passwd" "$shared/group"
    as_user=(unshare --mount -- sh -c 'mount --bind "$1" /etc/passwd && mount --bind "$2" /etc/group &&
      shift 2 && exec setpriv --reuid='"$reader_user"' --regid='"$reader_user"' --clear-groups "$@"'
      as-reader "$shared/passwd" "$shared/group")
    owner=$reader_user:$reader_user
  elif ((${#as_user[@]})); then
    # No mount namespace here (a chroot, whose root is no mount point): the unprivileged account.
    reader_user=nobody
    owner=nobody:nogroup
  else
    reader_user=$(id -u)
  fi
  if pgrep -u "$reader_user" -x orca >/dev/null; then
    fail "an Orca of the user $reader_user runs on this machine (pid $(pgrep -u "$reader_user" -x orca | head -n 1)):" \
      "Orca starts only one screen reader per user, so this test cannot start its own beside it;" \
      "run the tests as root outside a chroot, where this one uses a user of its own, or once it has ended"
  fi
  # What the user writes: its desktop settings, Orca's settings and log, the album's records.
  home="$shared/home"
  mkdir -p "$home/config" "$home/data/orca" "$home/runtime" "$shared/records"
  # Orca writes its log in blocks and loses the last of it when it is ended: its own start-up
  # customisation makes the log line-buffered.
  cat >"$home/data/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.flush()
    debug.debugFile = open(debug.debugFile.name, "a", buffering=1)
PY
  chmod 700 "$home/runtime"
  [ -n "${owner:-}" ] && chown -R "$owner" "$home" "$shared/records"
  reader_log="$shared/records/orca-debug.log"
  # The desktop as a session gives it to the user's programs; the game finds the screen reader as
  # any program does, through the desktop settings, with nothing forced in its environment.
  desktop_env=(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config"
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" GSETTINGS_BACKEND=keyfile
    LANG=C.UTF-8)
  as_reader() { "${as_user[@]}" "${desktop_env[@]}" DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="${bus:-}" "$@"; }
}

start_reader() {
  read -r -d '' bus bus_pid < <(as_reader dbus-daemon --session --fork --print-address=1 --print-pid=1) || true
  [ -n "$bus_pid" ] || fail "the session bus did not start"
  pids+=("$bus_pid")
  as_reader gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true ||
    fail "cannot switch the screen reader on in the desktop settings"
  as_reader /usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
  pids+=($!)

  as_reader orca --debug --debug-file="$reader_log" >"$out/orca.log" 2>&1 &
  orca_pid=$!
  pids+=("$orca_pid")
  # Orca is ready once it is on the accessibility bus (its log is written in blocks, not line by
  # line, so it cannot tell).
  orca_on_bus() {
    as_reader /usr/bin/python3 -c '
import sys, pyatspi
desktop = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(app is not None and app.name == "orca" for app in desktop) else 1)' 2>/dev/null
  }
  deadline=$((SECONDS + 60))
  until orca_on_bus; do
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at start: $(tail -n 5 "$out/orca.log")"
    ((SECONDS < deadline)) || fail "Orca did not come on the accessibility bus within 60 s"
    sleep 0.2
  done

  # Orca goes on loading its settings and scripts for a while after it comes on the bus, and missed
  # the first song line of a game started meanwhile: the game starts once Orca spends under a tenth
  # of its time working over 0.3 s (its processor time, read from /proc).
  reader_cpu() { awk '{ print $14 + $15 }' "/proc/$orca_pid/stat"; }
  deadline=$((SECONDS + 30))
  before=$(reader_cpu)
  while sleep 0.3; do
    after=$(reader_cpu)
    ((after - before <= 3)) && break
    ((SECONDS < deadline)) || fail "Orca was still busy 30 s after it came on the accessibility bus"
    before=$after
  done
}

stop_reader() {
  # Orca's log is complete once Orca has ended.
  kill "$orca_pid"
  for _ in $(seq 100); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$orca_pid" 2>/dev/null; then fail "Orca did not end within 10 s"; fi
}

# A player hears each window out before answering it: listen waits until Orca has said what the
# player waits for (/$2/, /$3/, ...: extended regular expressions, each over the first line of
# something spoken), then until Orca has been silent for $1 seconds (default 1.5), however long a
# busy machine makes that take. Keys reach the game only once the reader has seen them (it may
# claim them), so a player who runs ahead of the reader runs ahead of the game too, and a reader
# that is behind drops the windows that are gone by the time it comes to them. What was said
# before one listen ended is not heard again by the next one.
heard_upto=0
# What Orca has said since the last listen ended, one thing a row, its first line only.
spoken_since() {
  tail -c +$((heard_upto + 1)) "$reader_log" 2>/dev/null | grep -a -- ' - SPEECH OUTPUT: ' |
    sed "s/^.* - SPEECH OUTPUT: '//" || true
}
listen() {
  local quiet=${1:-1.5} what deadline=$((SECONDS + 30)) count last changed
  shift $(($# ? 1 : 0))
  for what; do
    until spoken_since | grep -E -- "$what" >/dev/null; do
      ((SECONDS < deadline)) || fail "Orca did not say /$what/ within 30 s:" \
        "$(spoken_since | tail -n 6 | tr '\n' '|')"
      sleep 0.2
    done
  done
  deadline=$((SECONDS + 30))
  last=$(spoken_since | wc -l)
  changed=${EPOCHREALTIME/./}
  quiet=$(awk -v s="$quiet" 'BEGIN { printf "%d", s * 1000000 }')
  while ((${EPOCHREALTIME/./} - changed < quiet)); do
    ((SECONDS < deadline)) || fail "Orca was still speaking 30 s on"
    sleep 0.2
    count=$(spoken_since | wc -l)
    ((count == last)) || { last=$count; changed=${EPOCHREALTIME/./}; }
  done
  heard_upto=$(stat -c %s "$reader_log")
}
# One spoken line per row: its time, a tab, and the text, the lines of a text of several lines
# joined by " / " (less the indent of the log), without the voice that Orca notes after it. Orca 48
# says a notification's role and its text as two utterances of the same event: they are joined
# into one row, "notification TEXT", as Orca 43 says it; a role with no text after it in its
# event stays alone on its row. Reads Orca's log on its input.
spoken_rows() {
  awk '
  BEGIN { closed = sprintf("%c[[:space:]]*[{][^}]*[}]$", 39) }
  function emit(time, text) {
    if (text == "notification") { end_event(); held = time; return }
    if (held != "") { time = held; text = "notification " text; held = "" }
    print time "\t" text
  }
  function end_event() { if (held != "") print held "\tnotification"; held = "" }
  function end_said() {
    if (said == "") return
    if (match(said, closed)) emit(when, substr(said, 2, RSTART - 2))
    else emit(when, said)
    said = ""
  }
  /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.[0-9]+ - / {
    end_said()
    if (index($0, " - SPEECH OUTPUT: ") > 0) {
      when = $1
      said = substr($0, index($0, "SPEECH OUTPUT: ") + 15)
    }
    next
  }
  # The start and the end of the handling of an event.
  /^(vvvvv|\^\^\^\^\^) / { end_said(); end_event(); next }
  # A text of several lines goes on until it is closed.
  said != "" && !match(said, closed) { line = $0; sub(/^[ \t]+/, "", line); said = said " / " line }
  END { end_said(); end_event() }'
}
# Checks that Orca said a line matching the regular expression $2 after the line it said last
# of those checked ($1 names it in the failure).
heard=0
said_row() { sed -n "${1}p" "$out/spoken.txt" | cut -f2; }
# Sets row to the number of the first line after line $1 of spoken.txt that matches $3; fails
# naming it $2 when there is none.
find_said() {
  local found
  found=$(tail -n +$(($1 + 1)) "$out/spoken.txt" | cut -f2 | grep -n -m 1 -E -- "$3" |
    cut -d: -f1 || true)
  [ -n "$found" ] || fail "Orca did not say $2 (/$3/) after line $1 of spoken.txt:" \
    "$(tail -n +$(($1 + 1)) "$out/spoken.txt" | cut -f2 | head -n 8 | tr '\n' '|')"
  row=$(($1 + found))
}
expect_said() {
  find_said "$heard" "$1" "$2"
  heard=$row
  note "Orca said ($heard) $(said_row "$heard")"
}
# Checks that Orca said a line matching $2 between lines $3 and $4 of spoken.txt ($1 names it).
expect_said_between() {
  find_said "$3" "$1" "$2"
  ((row < $4)) || fail "Orca did not say $1 (/$2/) between lines $3 and $4 of spoken.txt:" \
    "$(sed -n "$(($3 + 1)),$(($4 - 1))p" "$out/spoken.txt" | cut -f2 | head -n 12 | tr '\n' '|')"
  note "Orca said ($row) $(said_row "$row")"
}
# Checks the lines named and matched by $1 $2, $3 $4, ... all after the line said last of those
# checked, in either order: a window's name and a line it tells as it opens come in one order
# from Orca 43 and in the other from Orca 48. said_at holds their line numbers.
expect_said_in_any_order() {
  local from=$heard
  said_at=()
  while (($#)); do
    find_said "$from" "$1" "$2"
    said_at+=("$row")
    ((row > heard)) && heard=$row
    note "Orca said ($row) $(said_row "$row")"
    shift 2
  done
}

