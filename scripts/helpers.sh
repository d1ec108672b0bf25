# shellcheck shell=bash
# Shell helpers shared by the whole-program tests (tests/e2e/desktop.sh), the benchmarks (bench)
# and the packaging proofs and builds (packaging, scripts): source this file, then call what is
# needed. It defines functions (and the counters they keep) and nothing else, so sourcing it
# twice does no harm.

note() { echo "-- $*"; }

# Ends a test or proof that has failed: says "FAIL: MESSAGE" on standard error and, when there
# is a display, keeps a shot of the whole screen in the file $failure_shot (if the script set
# one), for what was on screen then, and first runs the script's keep_on_failure, if it has one
# (what else a failure keeps); exits with status 1.
fail() {
  echo "FAIL: $*" >&2
  if declare -F keep_on_failure >/dev/null; then keep_on_failure || true; fi
  if [ -n "${DISPLAY:-}" ] && [ -n "${failure_shot:-}" ]; then
    import -window root "$failure_shot" 2>/dev/null || true
  fi
  exit 1
}

# The long scripts' (builds, proofs) step logger: "[  42 s] MESSAGE" on standard error, the
# seconds counted from the script's start, so that a log shows where the time went. Standard
# output stays free for a script's result (the folder it made).
step() { printf '[%4d s] %s\n' "$SECONDS" "$*" >&2; }

# Runs step $1 of a proof (the command after it), its output into a log in $out named by the
# step; prints the log's last lines (without Ninja's progress lines) and the step's verdict and
# time, and counts a failure in $failures. Returns the command's status.
failures=${failures:-0}
run_step() {
  local name=$1 begun=$SECONDS status=0 log
  shift
  # "play (firefox)" logs into play-firefox.log.
  log=${name//[^A-Za-z0-9_.-]/-}
  log=${log//--/-}
  log="${out:?}/${log%-}.log"
  step "$name ..."
  "$@" >"$log" 2>&1 || status=$?
  grep -v '^\[[0-9/]*\] ' "$log" | tail -n 40 | sed 's/^/    /' >&2
  if [ "$status" -eq 0 ]; then
    step "$name: passed in $((SECONDS - begun)) s"
  else
    step "$name: FAILED (status $status) in $((SECONDS - begun)) s (log: $log)"
    failures=$((failures + 1))
  fi
  return "$status"
}

# Whether Debian package $1 is installed: on this system, or in the tree whose root is $2.
installed() {
  [ "$(dpkg-query --admindir="${2:-}/var/lib/dpkg" -W -f='${Status}' "$1" 2>/dev/null)" = \
    "install ok installed" ]
}

# Runs a command (after $1) as root in the Debian tree whose root is $1 (chroot), with a login's
# plain environment and no display; settings for it come first as NAME=VALUE, as with env:
#   in_tree TREE [NAME=VALUE...] COMMAND [ARG...]
in_tree() {
  local tree=$1
  shift
  chroot "$tree" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
}

# Seconds since the epoch, with fractions.
now() { date +%s.%N; }

# Sleeps until now reaches $1 (seconds since the epoch, with fractions).
sleep_until() {
  local left
  left=$(echo "$1 - $(now)" | bc -l)
  if (($(echo "$left > 0" | bc -l))); then sleep "$left"; fi
}

# Whether process $1 runs (not ended, not a zombie waiting to be reaped).
alive() {
  [ -n "$1" ] && [ -r "/proc/$1/stat" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# The clock ticks (user and system) that process $1 has used; nothing once it has ended.
ticks() { ! alive "$1" || awk '{print $14 + $15}' "/proc/$1/stat"; }

# Prints the id of a visible window whose title matches the regular expression $1, waiting up
# to $2 seconds (default 10); returns 1 when none came.
find_window() {
  local deadline=$((SECONDS + ${2:-10})) id
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# Prints the process id of the Windows program $1 run by Wine in the prefix $WINEPREFIX: the
# process whose command line begins with the program's name, or with a path that ends in it.
# Returns 1 when there is none.
wine_process() {
  local pid
  for pid in $(pgrep -f "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qE "^([A-Z]:.*\\\\)?$1( |$)" &&
      { echo "$pid"; return 0; }
  done
  return 1
}

# Waits (at most 10 s) until the window manager of $DISPLAY announces window activation, which
# every press relies on; returns 1 when it does not.
wait_for_window_manager() {
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && return 0
    sleep 0.1
  done
  return 1
}

# Starts a virtual screen of size $1 (WIDTHxHEIGHT), its messages to the file $2, on a display
# that the X server picks itself among the free ones (-displayfd): it skips a number taken by a
# server in another mount namespace too (a Debian tree, a container), whose lock file this
# machine's /tmp does not show but whose socket is shared. Sets xvfb_pid, and DISPLAY once the
# server takes connections; returns 1 if it did not within 30 s.
start_xvfb() {
  local ready deadline=$((SECONDS + 30))
  ready=$(mktemp)
  # -noreset: the server would restart whenever its last client disconnects.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$ready" >"$2" 2>&1 &
  xvfb_pid=$!
  until grep -qx '[0-9][0-9]*' "$ready"; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS >= deadline)); then
      kill "$xvfb_pid" 2>/dev/null || true
      rm -f "$ready"
      return 1
    fi
    sleep 0.05
  done
  DISPLAY=":$(cat "$ready")" || return 1
  export DISPLAY
  rm -f "$ready"
}

# A virtual screen with a window manager, as on a player's desktop: start_virtual_screen sets
# DISPLAY; stop_virtual_screen ends both.
screen_pids=()
start_virtual_screen() {
  start_xvfb 1024x768 /dev/null || { echo "the virtual screen did not start" >&2; return 1; }
  screen_pids+=("$xvfb_pid")
  openbox >/dev/null 2>&1 &
  screen_pids+=($!)
  wait_for_window_manager || true
}

stop_virtual_screen() {
  kill "${screen_pids[@]}" 2>/dev/null || true
}

# The benchmarks' figures: each round's values go to the file $results as "ROUND NAME VALUE"
# lines, read by bench/summarise.py.

# Records value $2 of figure $1 in round $round; no value records a failed probe.
record_figure() { echo "${round:?} $1 ${2:-fail}" >>"${results:?}"; }

# Runs a benchmark program (at most $1 seconds; the command follows) in the folder
# $figures_folder (default: here) and records its "@ NAME VALUE" lines. A run that fails
# records a failure beside each figure it printed; a figure it did not print is missing from
# the round, which summarise.py counts as failed too.
run_figures() {
  local limit=$1 status=0
  shift
  (cd "${figures_folder:-.}" && timeout "$limit" "$@") >"$results.out" 2>"$results.err" || status=$?
  while read -r name value; do
    record_figure "$name" "$value"
    [ "$status" -eq 0 ] || record_figure "$name" ""
  done < <(tr -d '\r' <"$results.out" | awk '/^@ / {print $2, $3}')
  if [ "$status" -ne 0 ]; then
    echo "round $round: $* ended with status $status" >&2
    tail -n 5 "$results.err" >&2
  fi
}

# Records the start-up of a program as figure $1 (empty: a warm-up, recorded as warmup_start,
# whose failures count as the others do): starts it with `probe TITLE PROGRAM [ARG...]` (the
# arguments after $1), then ends it with `end_probed PROGRAM`. Each benchmark defines these two
# hooks for its platform (bench/run_all.sh natively, bench/run_wine.sh under Wine): probe leaves
# the milliseconds to the window in $probed_ms (empty when none came); end_probed fails when the
# program had already ended on its own.
startup() {
  local name=$1 ms
  shift
  probe "$@"
  ms=${probed_ms:-}  # set by the probe hook
  end_probed "$2" || ms=""
  record_figure "${name:-warmup_start}" "$ms"
  [ -n "$name" ] || [ -n "$ms" ] || echo "warm-up start of $2 failed" >&2
}

# Spoils the file at $1 in way $2, as a player's disk or download might: missing, empty,
# header-cut, data-cut, not-a-file, folder, huge (a picture whose header claims 60000 by 60000
# pixels) or unreadable.
spoil_file() {
  local file=$1 size
  size=$(stat -c %s "$file")
  case $2 in
    missing) rm "$file" ;;
    empty) : >"$file" ;;
    header-cut) truncate -s 20 "$file" ;;
    data-cut) truncate -s $((size / 2)) "$file" ;;
    not-a-file) echo "This is a note, not a picture and not a sound." >"$file" ;;
    folder) rm "$file" && mkdir "$file" ;;
    huge) printf '\x60\xea\x00\x00\x60\xea\x00\x00' | dd of="$file" bs=1 seek=18 conv=notrunc status=none ;;
    unreadable) chmod 000 "$file" ;;
    *) echo "spoil_file: no such fault: $2" >&2; return 2 ;;
  esac
}

# Builds the configured CMake folder $1 with $2 jobs, its whole output kept in $1/build.log.
# Shows Ninja's progress line ([n/m]) every 100 steps, so that a long build shows it lives, and
# every error; fails as the build does.
build_showing_progress() {
  cmake --build "$1" --parallel "$2" 2>&1 | tee "$1/build.log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ { split($1, p, /[\/\[\]]/); if (p[2] % 100 == 0) print $1 > "/dev/stderr" }
         /error:|FAILED/ { print > "/dev/stderr" }'
  return "${PIPESTATUS[0]}"
}

# Installs the browser proof's Node.js modules from packaging/web/proof's lock file into the
# Debian 13 tree's cache, in a folder named by the lock file, so that proofs and benchmarks of
# other versions of the lock file, run at the same time, each keep their own; prints the folder
# of its node_modules. $1 is the project's folder.
web_driver_modules() {
  local project=$1 lock cache
  lock=$(sha256sum "$project/packaging/web/proof/package-lock.json" | cut -c1-12)
  cache=/root/.cache/poteperia/web-proof-$lock
  bash "$project/packaging/web/tree.sh" run bash -c "
    set -e
    [ -f $cache/.installed ] && exit 0
    rm -rf $cache.part && mkdir -p $cache.part
    cp packaging/web/proof/package.json packaging/web/proof/package-lock.json $cache.part/
    cd $cache.part && npm ci --no-audit --no-fund >&2
    touch .installed && rm -rf $cache && mv $cache.part $cache" >&2 || return 1
  echo "$cache/node_modules"
}

# Runs shellcheck (warnings and errors) on every shell script of the project in folder $1: *.sh,
# scripts/*, .ci/run and the templates (*.in) that are shell scripts. The project's
# .shellcheckrc lets it follow the files a script sources. Then checks that no function is
# defined in two of them: a helper that two scripts share belongs here, and two that differ need
# names that say how (a script that sources another would replace its function unseen). Prints
# how many scripts it checked.
check_scripts() (
  cd "$1" || exit 1
  files=()
  while IFS= read -r -d '' f; do
    case $f in
      *.in) head -n 1 "$f" | grep -q '^#!.*sh' || continue ;;
    esac
    files+=("$f")
  done < <(find . \( -path ./build -o -path ./.git -o -name node_modules \) -prune -o -type f \
    \( -name '*.sh' -o -path './scripts/*' -o -path ./.ci/run -o -name '*.in' \) -print0)
  ((${#files[@]})) || { echo "no shell scripts found in $1" >&2; exit 1; }
  shellcheck -S warning "${files[@]}" || exit 1
  echo "shellcheck: ${#files[@]} scripts pass"
  # The hooks that a shared routine calls, which each of its callers defines its own way, the
  # same name in several scripts by design: probe and end_probed, called by startup (here), in
  # each benchmark of start-up (natively, under Wine); listen, keys_go_to and at_stage, called by
  # keyboard_play (tests/e2e/keyboard_play.sh), in each play with a screen reader.
  hooks=" probe end_probed listen keys_go_to at_stage "
  twice=$(for f in "${files[@]}"; do
    sed -nE 's/^[[:space:]]*(function[[:space:]]+)?([A-Za-z_][A-Za-z0-9_:.-]*)[[:space:]]*\(\).*/\2/p
      s/^[[:space:]]*function[[:space:]]+([A-Za-z_][A-Za-z0-9_:.-]*)[[:space:]]*(\{.*)?$/\1/p' "$f" |
      sort -u | sed "s|\$| ${f#./}|"
  done | awk -v hooks="$hooks" 'index(hooks, " " $1 " ") == 0 { where[$1] = where[$1] " " $2; n[$1]++ }
    END { for (name in n) if (n[name] > 1) print "  " name ":" where[name] }' | sort)
  if [ -n "$twice" ]; then
    echo "functions defined in more than one script (share one in scripts/helpers.sh, or name" \
      "them apart):" >&2
    echo "$twice" >&2
    exit 1
  fi
  echo "functions: none defined in two scripts, but the hooks (${hooks:1:-1})"
)
