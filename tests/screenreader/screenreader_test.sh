#!/usr/bin/env bash
# The editor as a screen reader finds it: its own Xvfb display with Openbox,
# its own D-Bus session bus and AT-SPI bus, the editor run with
# accessibility on, and screenreader_check.py asking through AT-SPI
# (python3-pyatspi) what Orca asks, with real keys from xdotool where a
# person presses them. The file opened is the demo file with the first
# weapon's Damage set to 600, beside the demo file as its backup and a mod
# of it that File, Merge Mod brings in.
#
# Usage: screenreader_test.sh EDITOR MAKE_DEMO PATCHBYTES OUTPUT_DIR
#
# Environment:
#   SCREENREADER_WAIT=s    bound of each wait for a window or an event (default 30)
#   SCREENREADER_ANSWER=s  bound of each text question to the editor (default 1)
#   SCREENREADER_KEEP=1    keep the run's folder (screenshots, logs) on success too
# Exit status: 0 passed, 1 failed, 77 tools missing outside CI (skipped).
set -euo pipefail

if (($# != 4)); then
  echo "usage: screenreader_test.sh EDITOR MAKE_DEMO PATCHBYTES OUTPUT_DIR" >&2
  exit 2
fi
editor=$1 make_demo=$2 patchbytes=$3 output=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wait_s=${SCREENREADER_WAIT:-30}

# Debian's own Python, which python3-pyatspi is for, whatever python3 the
# PATH finds first.
python=/usr/bin/python3
# shellcheck source=../support/needtools.sh
source "$here/../support/needtools.sh"
# shellcheck source=../support/xdisplay.sh
source "$here/../support/xdisplay.sh"
need_tools screenreader_test "" Xvfb openbox xdotool xprop import dbus-daemon dbus-send \
  pgrep timeout /usr/libexec/at-spi-bus-launcher "$python" "$python:pyatspi"

mkdir -p "$output"
run=$(mktemp -d "$output/run.XXXXXX")
# The buses' sockets live here: a short path, as a socket's path must be.
runtime=$(mktemp -d /tmp/screenreader.XXXXXX)
xvfb_pid="" bus_pid="" launcher_pid="" openbox_pid="" editor_pid="" check_pid="" passed=0

say() { printf 'screenreader_test: %s\n' "$*"; }

# Stops only what this script started, newest first; the AT-SPI bus
# launcher's own bus and registry by their ids too.
cleanup() {
  local status=$?
  local launched=""
  [[ -n "$launcher_pid" ]] && launched=$(pgrep -P "$launcher_pid" 2>/dev/null || true)
  # shellcheck disable=SC2086 # an empty id is none
  stop_started $check_pid $editor_pid $openbox_pid $launched $launcher_pid $bus_pid $xvfb_pid
  rm -rf "$runtime"
  drop_run screenreader_test "$run" "$passed" "${SCREENREADER_KEEP:-0}"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
  say "FAILED: $1"
  exit 1
}

wait_until() { poll_until "$wait_s" "$@"; }

# The files: the demo as the backup, and as the file with one value changed.
"$make_demo" "$run/predmety.bak" || fail "could not write the fixture"
cp "$run/predmety.bak" "$run/predmety.def"
"$patchbytes" "$run/predmety.def" 120 float32 600 || fail "could not change the fixture"
# A mod of the demo: the first weapon's Damage, which conflicts with the 600,
# and the second's, which is taken.
cp "$run/predmety.bak" "$run/mod.def"
"$patchbytes" "$run/mod.def" 120 float32 650 || fail "could not write the mod"
"$patchbytes" "$run/mod.def" 308 float32 41.5 || fail "could not write the mod"

start_xvfb "$run" "$wait_s" || fail "Xvfb reported no display within ${wait_s}s"
say "display $DISPLAY"

# Nothing of the user's: the settings, caches and buses are the run's own.
export XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_DATA_HOME="$run/data"
export XDG_RUNTIME_DIR="$runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
chmod 700 "$runtime"
unset AT_SPI_BUS_ADDRESS

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
  fail "the D-Bus session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
bus_pid=$(sed -n 2p <<<"$bus")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$run/atspi.log" 2>&1 &
launcher_pid=$!
atspi_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}
wait_until atspi_ready || fail "the AT-SPI bus did not start within ${wait_s}s"

start_openbox "$run" "$wait_s" || fail "Openbox did not start within ${wait_s}s"

# The check first, so that its listener is registered before the editor asks
# which events anyone listens to.
SCREENREADER_WAIT=$wait_s "$python" "$here/screenreader_check.py" "$run" &
check_pid=$!
check_listening() { [[ -e "$run/listening" ]] || ! kill -0 "$check_pid"; }
wait_until check_listening || fail "the check registered no listener within ${wait_s}s"
[[ -e "$run/listening" ]] || fail "the check ended before it listened"

# In the sanitizer build, libdbus's own leftover allocation is not the editor's.
lsan="suppressions=$here/../realinput/lsan.supp"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  LSAN_OPTIONS="$lsan${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$editor" "$run/predmety.def" >"$run/editor.log" 2>&1 &
editor_pid=$!

check_status=0
wait "$check_pid" || check_status=$?
check_pid=""
if ((check_status == 0)); then
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended (its output: $run/editor.log)"
  passed=1
else
  kill -0 "$editor_pid" 2>/dev/null || say "the editor had ended (its output: $run/editor.log)"
  exit 1
fi
