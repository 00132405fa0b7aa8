# Sourced by the benchmarks that open a real window. xvfb_start: without a display, starts Xvfb at
# the default window size (1136 x 640) on a free-looking display number, exports DISPLAY and waits
# (up to 5 s) until it takes clients; with one, does nothing. xvfb_stop ends the Xvfb it started
# (call it from the script's EXIT trap).
xvfb_pid=""
xvfb_start() {
  [[ -n "${DISPLAY:-}" ]] && return 0
  command -v Xvfb >/dev/null || { echo "no display and no Xvfb (apt-get install xvfb)" >&2; exit 2; }
  local display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1136x640x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break
    sleep 0.1
  done
}
xvfb_stop() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
