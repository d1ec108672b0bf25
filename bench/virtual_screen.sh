# Sourced by the benchmark scripts and the Windows installer test: a virtual screen with a
# window manager, as on a player's desktop. start_virtual_screen sets DISPLAY;
# stop_virtual_screen ends both.
screen_pids=()

start_virtual_screen() {
  local n
  n=$(for n in $(seq 91 160); do [ -e "/tmp/.X$n-lock" ] || { echo "$n"; break; }; done)
  # -noreset: the server would restart when the readiness check disconnects.
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  screen_pids+=($!)
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  screen_pids+=($!)
  # Ready once it announces window activation.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
    sleep 0.1
  done
}

stop_virtual_screen() {
  kill "${screen_pids[@]}" 2>/dev/null || true
}
