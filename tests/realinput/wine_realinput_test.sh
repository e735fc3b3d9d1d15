#!/usr/bin/env bash
# The Windows editor from the zip, as a player uses it: under wine, which draws
# through its own Xvfb display with Openbox, driven with real keys from xdotool.
# It starts on a copy of an item file, gets two values typed into the first
# weapon, saves with a backup (Return on Save, Return on both boxes), exits with
# File, Exit, and the file's bytes are checked: exactly the two values changed,
# the backup a copy of the file before. The unpacked zip is all it runs from, so
# the DLLs and plugins the zip lacks would fail it.
#
# Usage: wine_realinput_test.sh ZIP ITEM_FILE OUTPUT_DIR EMULATOR...
# Environment: REALINPUT_WAIT=s (default 60),
#   REALINPUT_KEEP=1 keeps the run's folder (screenshots) on success too.
# Exit status: 0 passed, 1 failed, 77 tools missing outside CI (skipped).
set -euo pipefail

if (($# < 4)); then
  echo "usage: wine_realinput_test.sh ZIP ITEM_FILE OUTPUT_DIR EMULATOR..." >&2
  exit 2
fi
zip=$1 item=$2 output=$3
shift 3
emulator=("$@")
wait_s=${REALINPUT_WAIT:-60}

# shellcheck source=../support/needtools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/needtools.sh"
# shellcheck source=../support/xdisplay.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
need_tools wine_realinput_test windows Xvfb openbox xdotool xprop import cmp od timeout wine

mkdir -p "$output"
run=$(mktemp -d "$output/run.XXXXXX")
step="0 (setup)"
shot_count=0 xvfb_pid="" openbox_pid="" editor_pid="" passed=0

say() { printf 'wine_realinput_test: %s\n' "$*"; }
shot() {
  shot_count=$((shot_count + 1))
  last_shot=$(printf '%s/%02d-%s.png' "$run" "$shot_count" "$1")
  timeout 20 import -window root "$last_shot" 2>/dev/null || say "screenshot $last_shot failed"
}
cleanup() {
  local status=$?
  [[ -n "${WINEPREFIX:-}" ]] && timeout 60 wineserver -k 2>/dev/null
  # shellcheck disable=SC2086 # an empty id is none
  stop_started $editor_pid $openbox_pid $xvfb_pid
  drop_run wine_realinput_test "$run" "$passed" "${REALINPUT_KEEP:-0}"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
  [[ -n "${DISPLAY:-}" ]] && shot "failed"
  say "FAILED at step $step: $1"
  say "  the editor's output: $run/editor.log"
  exit 1
}
# Polls a command until it succeeds, at most REALINPUT_WAIT seconds.
wait_until() { poll_until "$wait_s" "$@"; }
# Wine names its windows on X by their Windows titles.
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; }
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
key() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 60 -- "$1"; }
main_title="Tarvoss Weapon Value Editor"

step="1 (the zip unpacked; Xvfb, Openbox)"
mkdir "$run/unpacked"
(cd "$run/unpacked" && cmake -E tar xf "$zip")
editor=$(find "$run/unpacked" -name tarvoss-weapon-editor.exe | head -n 1)
[[ -n "$editor" ]] || fail "the zip holds no tarvoss-weapon-editor.exe"
cp "$item" "$run/original.def"
cp "$item" "$run/predmety.def"
start_xvfb "$run" "$wait_s" || fail "Xvfb reported no display"
start_openbox "$run" "$wait_s" || fail "Openbox did not start"

step="2 (a wine prefix of its own, on this display; the editor started on the file)"
# Wine's desktop process takes the display of the first program of a prefix:
# the other tests' prefix runs without one.
export WINEPREFIX="$run/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
timeout 300 wineboot -i >"$run/wineboot.log" 2>&1 || fail "wineboot failed"
# A relative name: a Windows program takes a leading "/" for an option's.
cd "$run"
"${emulator[@]}" "$editor" predmety.def >"$run/editor.log" 2>&1 &
editor_pid=$!
main_shown() { titled "predmety.def - $main_title"; }
wait_until main_shown || fail "no main window titled 'predmety.def - $main_title'"
main=$(main_shown)
wait_until active_is "$main" || fail "the main window did not get the focus"
sleep 1
shot main-window

step="3 (two values typed, from the keyboard)"
# The weapon list has the focus; Tab goes to Save, then RoundsPerClip,
# TotalRounds, Object, Range and Damage.
key Tab Tab Home shift+End
type_text "12"
key Tab Tab Tab Tab Home shift+End
type_text "30.5"
sleep 0.5
title_marked() { [[ "$(xdotool getwindowname "$main")" == "predmety.def* - $main_title" ]]; }
wait_until title_marked || fail "the title is '$(xdotool getwindowname "$main")', not marked as changed"
shot values-typed

step="4 (Save: Shift+Tab back to Save, Return; Return on both boxes)"
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return
confirm_shown() { titled Confirm; }
wait_until confirm_shown || fail "Return on Save asked nothing (no 'Confirm')"
shot confirm
key Return
saved_shown() { titled "$main_title"; }
wait_until saved_shown || fail "no message after the save"
shot record-saved
key Return
wait_until gone "$main_title" || fail "the message stayed open after Return"
wait_until active_is "$main" || fail "the main window did not get the focus back"

step="5 (File, Exit from the keyboard)"
key alt+f
sleep 0.5
key e
editor_ended() { ! kill -0 "$editor_pid"; }
wait_until editor_ended || fail "the editor still runs ${wait_s}s after File, Exit"
status=0
wait "$editor_pid" || status=$?
editor_pid=""
((status == 0)) || fail "the editor exited with status $status"

step="6 (the file's bytes)"
# RoundsPerClip at 96 (12) and Damage at 120 (30.5, 0x41F40000) of record 0,
# little-endian; nothing else.
cp "$run/original.def" "$run/expected.def"
printf '\x0c\x00\x00\x00' | dd of="$run/expected.def" bs=1 seek=96 conv=notrunc status=none
printf '\x00\x00\xf4\x41' | dd of="$run/expected.def" bs=1 seek=120 conv=notrunc status=none
cmp "$run/expected.def" "$run/predmety.def" ||
  fail "the saved file differs from the expected bytes (cmp above: offset, 1-based)"
cmp -s "$run/original.def" "$run/predmety.bak" || fail "predmety.bak is not a copy of the file before the save"

passed=1
say "passed: started from the zip under wine, typed two values, saved with a backup, exited; bytes as expected"
