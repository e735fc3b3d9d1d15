#!/usr/bin/env bash
# The editor on a Czech system, driven with real X input (Xvfb, Openbox,
# xdotool): started under cs_CZ.UTF-8 with a file whose first weapon's Object
# is typed anew as "řezák.4ds" from the keyboard and saved, and checked by the
# file's bytes: the Object in Windows-1250 (F8 65 7A E1 6B 2E 34 64 73) and its
# zero byte, every other byte as it was, the name "Nůž" (4E F9 9E) untouched.
#
# Usage: codepage_realinput_test.sh EDITOR MAKE_DEMO OUTPUT_DIR
# Environment: REALINPUT_WAIT=s (default 30), REALINPUT_KEEP=1 keeps the run's folder.
# Exit status: 0 passed, 1 failed, 77 tools missing outside CI (skipped).
set -euo pipefail

if (($# != 3)); then
  echo "usage: codepage_realinput_test.sh EDITOR MAKE_DEMO OUTPUT_DIR" >&2
  exit 2
fi
editor=$1 make_demo=$2 output=$3
wait_s=${REALINPUT_WAIT:-30}

# shellcheck source=../support/needtools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/needtools.sh"
# shellcheck source=../support/xdisplay.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
need_tools codepage_realinput_test "" Xvfb openbox xdotool xprop import setxkbmap cmp dd locale

mkdir -p "$output"
run=$(mktemp -d "$output/run.XXXXXX")
xvfb_pid="" openbox_pid="" editor_pid="" passed=0
cleanup() {
  local status=$?
  # shellcheck disable=SC2086 # an empty id is none
  stop_started $editor_pid $openbox_pid $xvfb_pid
  drop_run codepage_realinput_test "$run" "$passed" "${REALINPUT_KEEP:-0}"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
  [[ -n "${DISPLAY:-}" ]] && timeout 20 import -window root "$run/failed.png" 2>/dev/null
  echo "codepage_realinput_test: $*" >&2
  exit 1
}
if ! locale -a | grep -qix 'cs_CZ.utf-\?8'; then
  [[ "${CI:-}" == true ]] && fail "no cs_CZ.UTF-8 locale: run scripts/setup.sh"
  echo "codepage_realinput_test: no cs_CZ.UTF-8 locale: run scripts/setup.sh" >&2
  exit 77
fi

# Bytes put at an offset of a file, given as printf escapes.
put() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
"$make_demo" "$run/predmety.def" || fail "could not write the fixture"
put "$run/predmety.def" 0 'N\371\236\0'    # Nůž
put "$run/predmety.def" 36 'knife.4ds\0'
cp "$run/predmety.def" "$run/expected.def"
put "$run/expected.def" 36 '\370\145\172\341\153\056\064\144\163\0'

start_xvfb "$run" "$wait_s" || fail "Xvfb reported no display within ${wait_s}s"
export XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_openbox "$run" "$wait_s" || fail "Openbox did not start within ${wait_s}s"
# A Czech keyboard, as the person has: its letters are on keys of their own,
# so xdotool types them without remapping a key while the editor reads it.
setxkbmap cz || fail "no Czech keyboard layout"
# The window in English, which the steps read, in a Czech system's code page.
LANGUAGE=en LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8 QT_QPA_PLATFORM=xcb "$editor" "$run/predmety.def" \
  >"$run/editor.log" 2>&1 &
editor_pid=$!

# The editor's visible window titled exactly $1, and whether it has the focus.
titled() { xdotool search --all --onlyvisible --pid "$editor_pid" --name "^$1\$" | awk 'NR == 1'; }
active() {
  local window
  window=$(titled "$1")
  [[ -n "$window" && "$(xdotool getactivewindow 2>/dev/null)" == "$window" ]]
}
key() { xdotool key --delay 40 "$@"; }
poll_until "$wait_s" active 'predmety.def - Tarvoss Weapon Value Editor' ||
  fail "the main window did not come up with the file"

# A click into Object, which lies at 120, 41 (105 x 21) of the fixed 475 x 173
# client area under the menu bar; its text selected and typed over.
main=$(titled 'predmety.def - Tarvoss Weapon Value Editor')
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
xdotool mousemove --window "$main" 172 $((height - 173 + 51)) click 1
key ctrl+a
xdotool type --delay 60 -- 'řezák.4ds'
# To Save (before RoundsPerClip and TotalRounds), press it, answer No to the
# backup, then OK.
key shift+Tab shift+Tab shift+Tab Return
poll_until "$wait_s" active Confirm || fail "no backup question"
key n
poll_until "$wait_s" active 'Tarvoss Weapon Value Editor' || fail "no message after the save"
timeout 20 import -window root "$run/saved.png" 2>/dev/null || true
key Return
poll_until "$wait_s" cmp -s "$run/predmety.def" "$run/expected.def" ||
  fail "the file does not hold the Object in Windows-1250: $(cmp "$run/predmety.def" "$run/expected.def" || true)"
[[ ! -e "$run/predmety.bak" ]] || fail "a backup was made though No was answered"
passed=1
echo "codepage_realinput_test: passed"
