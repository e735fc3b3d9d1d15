# Sourced by the tests that run the editor on an X display of their own.

# poll_until SECONDS COMMAND...: runs COMMAND (quietly) until it succeeds;
# fails when it has not within SECONDS.
poll_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# stop_started PID...: stops each process this script started, in the order
# given (SIGTERM, SIGKILL after 5 s), and reaps it.
stop_started() {
  local pid
  for pid in "$@"; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
}

# start_xvfb DIR SECONDS [WIDTHxHEIGHT]: an Xvfb display of its own (1024x768
# unless given), its number in DIR/display and its log in DIR/xvfb.log; sets
# xvfb_pid and exports DISPLAY. Fails when no display is reported within SECONDS.
start_xvfb() {
  local dir=$1
  # -noreset: a program's short visit (the AT-SPI bus launcher's) would
  # otherwise reset the server just as the next one connects.
  exec 3>"$dir/display"
  Xvfb -displayfd 3 -screen 0 "${3:-1024x768}x24" -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  poll_until "$2" test -s "$dir/display" || return 1
  DISPLAY=":$(tr -dc 0-9 <"$dir/display")"
  export DISPLAY
}

# start_openbox DIR SECONDS: Openbox on DISPLAY, its log in DIR/openbox.log;
# sets openbox_pid. Fails when it has not taken the screen within SECONDS.
start_openbox() {
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  openbox_pid=$!
  poll_until "$2" wm_running
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# drop_run TEST DIR PASSED KEEP: removes the run's folder DIR after a pass
# (PASSED 1) unless KEEP is 1; otherwise says where it was kept.
drop_run() {
  if (($3)) && [[ "$4" != 1 ]]; then
    rm -rf "$2"
  else
    printf '%s: screenshots and files kept in %s\n' "$1" "$2"
  fi
}
