#!/usr/bin/env bash
# Drives the real editor as a person would, with real X input: its own Xvfb
# display with Openbox, keys and mouse clicks through xdotool. It opens a copy
# of an item file through File, Open, picks a weapon with the mouse and the
# arrow keys, then another in the All Weapons table (View, All Weapons, Down
# and Enter), types a new value into every control in tab order, presses Down
# and Up on the weapon list (nothing asked: the typed values stay pending on
# their weapon), saves from the keyboard once answering the
# backup question with Escape (which must write nothing) and once with a
# backup (Y: the old backup differs from the file, so Enter would keep it),
# compares the file's bytes with the bytes the save must leave, takes a
# weapon from the Balance Chart (View, Balance Chart, a figure picked from its
# list, Down to a bar, Enter), saves once more in that weapon answering every
# box with Enter (the backup must still hold the original), makes a balance pass in the table (Damage times 1.1 on five
# weapons, ReloadRateMS plus 200 on three, one save; keys and boxes counted)
# and undoes it, merges
# a mod through File, Merge Mod and takes its conflict from the table's menu
# (only the mod's values written), cuts the file short under the editor and saves answering every
# box with Enter (nothing may be asked, written or backed up), types one more
# value and answers Alt+F4's question with Escape (the editor stays) and
# File, Exit's with Discard.
#
# Usage: realinput_test.sh EDITOR MAKE_DEMO PATCHBYTES OUTPUT_DIR
#
# Environment:
#   REALINPUT_WAIT=s      bound of each wait for a window or a change (default 30)
#   REALINPUT_KEEP=1      keep the run's folder (screenshots, files) on success too
#   REALINPUT_CONTINUE=1  after a failed step, go on as a person would work around
#                         it (Escape, Space), to see which later steps fail too
# Exit status: 0 passed, 1 failed, 77 tools missing outside CI (skipped).
set -euo pipefail

if (($# != 4)); then
  echo "usage: realinput_test.sh EDITOR MAKE_DEMO PATCHBYTES OUTPUT_DIR" >&2
  exit 2
fi
editor=$1 make_demo=$2 patchbytes=$3 output=$4
wait_s=${REALINPUT_WAIT:-30}
keep_going=${REALINPUT_CONTINUE:-0}

# shellcheck source=../support/needtools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/needtools.sh"
# shellcheck source=../support/xdisplay.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
need_tools realinput_test "" Xvfb openbox xdotool xwininfo xprop import cmp od timeout truncate

mkdir -p "$output"
run=$(mktemp -d "$output/run.XXXXXX")
step="0 (setup)"
failures=()
shot_count=0
xvfb_pid="" openbox_pid="" editor_pid="" passed=0

say() { printf 'realinput_test: %s\n' "$*"; }

shot() {
  shot_count=$((shot_count + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$run" "$shot_count" "$1")
  if [[ -n "${DISPLAY:-}" ]]; then
    timeout 20 import -window root "$file" 2>/dev/null || say "screenshot $file failed"
  fi
  last_shot=$file
}

# Stops only what this script started, newest first.
cleanup() {
  local status=$?
  # shellcheck disable=SC2086 # an empty id is none
  stop_started $editor_pid $openbox_pid $xvfb_pid
  drop_run realinput_test "$run" "$passed" "${REALINPUT_KEEP:-0}"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A failed check: fatal unless REALINPUT_CONTINUE is set and the caller can go on.
fail() {
  shot "failed-step-${step%% *}"
  say "FAILED at step $step: $1"
  say "  screenshot: $last_shot"
  failures+=("step $step: $1")
  if [[ "$keep_going" != 1 || "${2:-}" == fatal ]]; then
    say "${#failures[@]} failure(s); see $run"
    exit 1
  fi
}

# Polls a command until it succeeds, at most REALINPUT_WAIT seconds; gives up
# at once when the editor has ended.
wait_until() {
  local deadline=$((SECONDS + wait_s))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    if [[ -n "$editor_pid" ]] && ! kill -0 "$editor_pid" 2>/dev/null; then
      local status=0
      wait "$editor_pid" || status=$?
      say "the editor has ended with status $status (its output: $run/editor.log)"
      editor_pid=""
      return 1
    fi
    sleep 0.1
  done
}

editor_windows() { xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | sort -u; }
window_count() { editor_windows | wc -l; }
count_is() { [[ $(window_count) -eq $1 ]]; }
count_over() { [[ $(window_count) -gt $1 ]]; }
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# The editor's visible windows besides the main one.
others() { editor_windows | grep -vx "$main" || true; }

# The first visible editor window titled exactly $1, other than the main one.
find_titled() {
  local w
  for w in $(others); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == "$1" ]] && { echo "$w"; return 0; }
  done
  return 1
}

# The first visible editor window whose title matches the pattern $1. Polled
# through wait_until: a single search can fail outright when a window (a menu
# closing, say) goes away while xdotool looks at it.
window_matching() {
  local w
  for w in $(editor_windows); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ $1 ]] && { echo "$w"; return 0; }
  done
  return 1
}

# Waits for the window that the command $2 finds, then for it to have the
# focus, and keeps its id in the variable named $1; $3 names it in failures.
await_window() {
  local -n found_window=$1
  wait_until "$2" || fail "no $3 within ${wait_s}s" fatal
  found_window=$("$2")
  wait_until active_is "$found_window" || fail "the $3 did not get the focus" fatal
}

# A window is gone when it is unmapped or destroyed.
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

geometry() {  # prints X Y WIDTH HEIGHT of a window on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}'
}

key() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 30 -- "$1"; }

main_title="Tarvoss Weapon Value Editor"

# ---------------------------------------------------------------- 1
step="1 (start Xvfb, Openbox and the editor)"
"$make_demo" "$run/original.def" || fail "could not write the fixture" fatal
cp "$run/original.def" "$run/predmety.def"
# An old backup, which only a save answered Yes may replace.
printf 'an older backup\n' >"$run/old.bak"
cp "$run/old.bak" "$run/predmety.bak"
start_xvfb "$run" "$wait_s" || fail "Xvfb reported no display within ${wait_s}s" fatal
say "display $DISPLAY"

# Everything the programs would keep in the home folder stays in the run's folder.
export XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_openbox "$run" "$wait_s" || fail "Openbox did not start within ${wait_s}s" fatal

# make test and CI run the tests on the offscreen platform; this one needs X.
# In the sanitizer build, libdbus's own leftover allocation is not the editor's.
lsan="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
QT_QPA_PLATFORM=xcb LSAN_OPTIONS="$lsan${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$editor" >"$run/editor.log" 2>&1 &
editor_pid=$!

# ---------------------------------------------------------------- 2
step="2 (main window appears)"
main_shown() { window_matching "^${main_title}\$"; }
await_window main main_shown "main window titled '$main_title'"
shot main-window

# ---------------------------------------------------------------- 3
step="3 (File, Open from the keyboard; path typed; Enter)"
key alt+f
wait_until count_over 1 || fail "Alt+F opened no menu" fatal
shot file-menu
key o
dialog_shown() { window_matching '^Open Tarvoss predmety\.def File$'; }
await_window dialog dialog_shown "Open dialog"
type_text "$run/predmety.def"
shot path-typed
key Return
wait_until gone "$dialog" || fail "the Open dialog stayed open after Enter" fatal
wait_until active_is "$main" || fail "the main window did not get the focus back" fatal
# Nothing may stay on screen over the window: a leftover popup (the dialog's
# file-name completion, say) takes the next click.
if ! wait_until count_is 1; then
  fail "a popup stayed open after the Open dialog closed (windows: $(others | tr '\n' ' '))"
  key Escape
  wait_until count_is 1 || fail "the leftover popup did not close on Escape" fatal
fi
shot file-opened

# ---------------------------------------------------------------- 4
step="4 (pick a weapon with the mouse, then Down and Return)"
read -r _ _ _ main_h < <(geometry "$main")
# The name list sits at the top of the client area, below the menu bar; the
# client area is 173 pixels high.
xdotool mousemove --window "$main" 100 $((main_h - 173 + 12)) click 1
wait_until count_is 2 || fail "clicking the weapon list opened no list" fatal
popup=$(others | head -n 1)
read -r px py _ ph < <(geometry "$popup")
row_h=$((ph / 35))
((row_h >= 12)) || fail "the open list shows not all 35 names (height $ph)" fatal
shot list-open
# Row 5 ("Pocket Revolver" in the fixture), clicked in its middle.
xdotool mousemove $((px + 60)) $((py + 5 * row_h + row_h / 2)) click 1
wait_until gone "$popup" || fail "the list stayed open after the click" fatal
# The pointer goes aside, so no tooltip opens over the window from here on.
xdotool mousemove 0 0
# Down moves to the next record (6, "Snub Revolver") and shows it; Return on the
# closed list must change nothing and open nothing.
key Down Return
sleep 0.3
count_is 1 || fail "Return on the weapon list opened a window"
wait_until active_is "$main" || fail "the main window lost the focus" fatal
shot weapon-picked

# ---------------------------------------------------------------- 5
step="5 (View, All Weapons from the keyboard; a weapon taken with Down and Enter)"
key alt+v
wait_until count_over 1 || fail "Alt+V opened no menu" fatal
shot view-menu
key a
table_title="predmety.def - All Weapons"
table_shown() { find_titled "$table_title"; }
await_window table table_shown "window titled '$table_title'"
shot table-open
# The table takes the focus with the first row (record 0) current, so each Down
# goes one record further: to record 8, "Service Revolver", none of whose values
# is one of those typed below. The edits and the save that follow must land in
# it, not in record 6 shown before.
picked=8
key --repeat "$picked" Down
sleep 0.2
shot table-row
key Return
wait_until active_is "$main" ||
  fail "Enter on a weapon of the table did not bring back the main window" fatal
# The table stays open behind the main window, one more of the editor's windows
# from here on.
resting=2
sleep 0.3
if ! count_is "$resting"; then
  fail "the All Weapons window did not stay open after Enter (windows: $(others | tr '\n' ' '))"
  resting=$(window_count)
fi
shot table-weapon-picked

# ---------------------------------------------------------------- 6
step="6 (tab through the controls, typing a value into each)"
# Tab order after the weapon list: Save, then the edits and lists below. Each
# text is selected first, as a person would, and replaced by typing.
typed=(
  "1a2"       # RoundsPerClip: letters dropped -> 12
  "9x9"       # TotalRounds -> 99
  "colt.4ds"  # Object, shorter than the old text
  "64x0.5"    # Range -> 640.5
  "q77.2578125"  # Damage: letter dropped -> 77.2578125, longer than the 5 characters once taken
  "2r50"      # BurstRateMS -> 250
  "3ab100"    # ReloadRateMS -> 3100
  "7"         # SoundType: completes to "70 Colt 1911" -> 70
  "6"         # HoldingType: completes to "6 In Hand" -> 6
  "58"        # RecoilStyle: one character -> 5
)
key Tab  # to Save
for text in "${typed[@]}"; do
  key Tab Home shift+End
  type_text "$text"
done
sleep 0.3
shot values-typed

# ---------------------------------------------------------------- 7
step="7 (Down on the weapon list with the edits pending, and Up back: nothing asked)"
# Tab goes round to the weapon list; Down there shows the next weapon without a
# question, the typed values staying pending on the one left, and Up brings
# them back.
key Tab
question_shown() { find_titled "$main_title"; }  # the question before values are lost
resting=$(window_count)
key Down
sleep 0.5
count_is "$resting" || fail "a window appeared on the pick ($(others | tr '\n' ' '))"
shot picked-with-edits-pending
[[ "$(xdotool getwindowname "$main")" == "predmety.def* - $main_title" ]] ||
  fail "after the pick the title is '$(xdotool getwindowname "$main")', not marked as changed"
key Up
sleep 0.3
shot picked-back
count_is "$resting" || fail "a window appeared on the pick back ($(others | tr '\n' ' '))"
cmp -s "$run/original.def" "$run/predmety.def" || fail "the picks changed predmety.def"

# ---------------------------------------------------------------- 8
step="8 (Save from the keyboard: Tab to Save, Return; Escape on the backup question)"
key Tab  # from the weapon list to Save
sleep 0.2
shot save-focused
confirm_shown() { find_titled Confirm; }
# Presses the focused Save button with Return (Space if that asks nothing)
# and waits for the backup question to have the focus.
ask_backup() {
  key Return
  if ! wait_until confirm_shown; then
    fail "Return on the focused Save button asked nothing (no 'Confirm' within ${wait_s}s)"
    key space
    wait_until confirm_shown || fail "Space on Save asked nothing either" fatal
  fi
  confirm=$(find_titled Confirm)
  wait_until active_is "$confirm" || fail "the Confirm box did not get the focus" fatal
}
ask_backup
shot confirm-to-cancel
key Escape  # Cancel: nothing is written, and nothing more is said
wait_until gone "$confirm" || fail "the Confirm box stayed open after Escape" fatal
wait_until active_is "$main" || fail "the main window did not get the focus back" fatal
sleep 0.5
count_is "$resting" ||
  fail "a window appeared after Escape on the backup question ($(others | tr '\n' ' '))"
shot save-cancelled
cmp -s "$run/original.def" "$run/predmety.def" ||
  fail "Escape on the backup question changed predmety.def"
cmp -s "$run/old.bak" "$run/predmety.bak" ||
  fail "Escape on the backup question changed predmety.bak"

# ---------------------------------------------------------------- 9
step="9 (Save again from the keyboard: Return; Y on the backup question, Enter on the message)"
# The focus is back on Save. The old backup differs from the file, so Enter
# would keep it (No is the default): Y chooses Yes, one key as Enter.
ask_backup
shot confirm
key y  # Yes: back the file up
wait_until gone "$confirm" || fail "the Confirm box stayed open after Enter" fatal
saved_shown() { find_titled "$main_title"; }
await_window saved saved_shown "message after the save"
shot record-saved
key Return
wait_until gone "$saved" || fail "the message stayed open after Enter" fatal
wait_until active_is "$main" || fail "the main window did not get the focus back" fatal

# ---------------------------------------------------------------- 10
step="10 (the file's bytes)"
# The original with exactly the typed values of the record picked in the table
# written over it, each where the helper places its field in that record.
cp "$run/original.def" "$run/expected.def"
expect=(
  "Object text colt.4ds"
  "RecoilStyle int32 5"
  "SoundType int32 70"
  "HoldingType int32 6"
  "RoundsPerClip int32 12"
  "TotalRounds int32 99"
  "Range float32 640.5"
  "Damage float32 77.2578125"
  "BurstRateMS int32 250"
  "ReloadRateMS int32 3100"
)
for entry in "${expect[@]}"; do
  read -r field kind value <<<"$entry"
  "$patchbytes" "$run/expected.def" "$picked:$field" "$kind" "$value" ||
    fail "could not build the expected file" fatal
done
cmp -s "$run/original.def" "$run/expected.def" && fail "the expected file equals the original" fatal

bytes_at() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
if ! cmp -s "$run/expected.def" "$run/predmety.def"; then
  report=()
  for entry in "${expect[@]}"; do
    read -r field kind value <<<"$entry"
    width=4
    [[ $kind == text ]] && width=$((${#value} + 1))
    at=$("$patchbytes" --at "$picked:$field")
    want=$(bytes_at "$run/expected.def" "$at" "$width")
    have=$(bytes_at "$run/predmety.def" "$at" "$width")
    [[ "$want" == "$have" ]] || report+=("$field ($value): want $want, file has $have")
  done
  # cmp's status 1 (the files differ) is expected here.
  first=$("$patchbytes" --at "$picked:0") next=$("$patchbytes" --at "$((picked + 1)):0")
  elsewhere=$({ cmp -l "$run/expected.def" "$run/predmety.def" 2>/dev/null || true; } |
    awk -v a="$first" -v b="$next" '{ o = $1 - 1; if (o < a || o >= b) n++ } END { print n + 0 }')
  size_want=$(stat -c %s "$run/expected.def") size_have=$(stat -c %s "$run/predmety.def")
  message="the saved file differs from the expected bytes:"
  for line in "${report[@]}"; do message+=$'\n    '"$line"; done
  ((elsewhere == 0)) || message+=$'\n    '"$elsewhere byte(s) outside record $picked differ"
  ((size_want == size_have)) || message+=$'\n    '"size $size_have, want $size_want"
  fail "$message"
fi
[[ -f "$run/predmety.bak" ]] || fail "no backup predmety.bak was made"
if [[ -f "$run/predmety.bak" ]] && ! cmp -s "$run/original.def" "$run/predmety.bak"; then
  fail "predmety.bak differs from the original file"
fi

# Presses Return on the focused Save button, then Return on every box that
# comes, until none comes for two seconds; the boxes' titles, one a line, in
# the variable named $1.
save_answering_enter() {
  local -n titles=$1
  titles=()
  key Return
  local w seen=" "
  while :; do
    local deadline=$((SECONDS + 2)) found=""
    while ((SECONDS < deadline)); do
      for w in $(others); do
        [[ "$seen" == *" $w "* ]] && continue
        # Only boxes: the All Weapons window stays open behind.
        [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ ^(Confirm|$main_title)$ ]] && found=$w
      done
      [[ -n "$found" ]] && break
      sleep 0.1
    done
    [[ -z "$found" ]] && break
    wait_until active_is "$found" || fail "a box did not get the focus" fatal
    titles+=("$(xdotool getwindowname "$found")")
    shot "box-$((${#titles[@]}))"
    key Return
    wait_until gone "$found" || fail "a box stayed open after Enter" fatal
    seen+="$found "
  done
  wait_until active_is "$main" || fail "the main window did not get the focus back" fatal
}

# ---------------------------------------------------------------- 10b
step="10b (View, Balance Chart: SustainedDPS picked from its list, the second bar, Enter)"
# From the main window: Alt+V, H; Alt+F to the figure list (FiringDPS chosen),
# Down twice to SustainedDPS; Tab to the bars, the largest current; Down to
# the second: record 28, "Light Machine Gun", with the values saved above
# (record 8, where they went, is the third). Enter shows it in the main
# window, and the second save below must land in it.
key alt+v
wait_until count_over "$resting" || fail "Alt+V opened no menu" fatal
key h
chart_title="predmety.def - Balance Chart"
chart_shown() { find_titled "$chart_title"; }
await_window chart chart_shown "window titled '$chart_title'"
shot chart-open
key alt+f Down Down Tab Down
sleep 0.2
shot chart-bar
key Return
wait_until active_is "$main" ||
  fail "Enter on a bar of the Balance Chart did not bring back the main window" fatal
charted=28
# The chart stays open behind, one more of the editor's windows from here on.
sleep 0.3
resting=$(window_count)
# From the weapon list, Tab to Save, where the next step begins.
key Tab
shot chart-weapon-picked

# ---------------------------------------------------------------- 11
step="11 (a second save answered with Enter on every box: the backup keeps the original)"
# From Save, Tab to RoundsPerClip, a new value, Shift+Tab back to Save.
key Tab Home shift+End
type_text "4"
key shift+Tab
sleep 0.2
save_answering_enter boxes
shot second-save
[[ "${boxes[*]}" == "Confirm $main_title" ]] ||
  fail "the second save showed '${boxes[*]}', not the backup question and the message"
"$patchbytes" "$run/expected.def" "$charted:RoundsPerClip" int32 4 ||
  fail "could not build the expected file" fatal
cmp -s "$run/expected.def" "$run/predmety.def" ||
  fail "the second save did not write RoundsPerClip 4 alone, into record $charted (from the chart)"
cmp -s "$run/original.def" "$run/predmety.bak" ||
  fail "Enter on the second backup question replaced predmety.bak, the copy of the original"

# ---------------------------------------------------------------- 12
step="12 (the balance pass: Damage x1.1 on five weapons, ReloadRateMS +200 on three, one save)"
# As a new user would, from the main window, every key press and every box
# counted: the table, its first Damage cell, four more below, Adjust Values
# (Ctrl+J) with the factor, two columns right to ReloadRateMS, two rows up,
# Adjust Values with the amount and Add, Save All Weapons, Enter on the
# backup question, which now keeps the backup of the original (it differs
# from the file): at most 30 keys and 3 boxes.
cp "$run/predmety.def" "$run/before-task.def"
task_keys=0
task_key() { key "$@"; task_keys=$((task_keys + $#)); }
task_type() { type_text "$1"; task_keys=$((task_keys + ${#1})); }
task_boxes=()
adjust_shown() { find_titled "Adjust Values"; }
# Ctrl+J, then the amount typed into the Adjust box, its choice ("" or a key
# such as alt+d) and Enter; back to the table.
task_adjust() {
  task_key ctrl+j
  await_window adjust adjust_shown "Adjust Values box"
  task_boxes+=("Adjust Values")
  shot "task-adjust-${#task_boxes[@]}"
  task_type "$1"
  [[ -n "${2:-}" ]] && task_key "$2"
  task_key Return
  wait_until gone "$adjust" || fail "the Adjust box stayed open after Enter" fatal
  wait_until active_is "$table" || fail "the table did not get the focus back" fatal
}
task_key alt+v
wait_until count_over "$resting" || fail "Alt+V opened no menu" fatal
task_key a
wait_until active_is "$table" || fail "the All Weapons window did not come to the front" fatal
task_key ctrl+Home
task_key Right Right Right Right Right Right  # Index, Name, Object, ... Damage
task_key shift+Down shift+Down shift+Down shift+Down
shot task-selected
task_adjust "1.1"
shot task-damage-adjusted
[[ "$(xdotool getwindowname "$table")" == "predmety.def* - All Weapons" ]] ||
  fail "with values pending the table is titled '$(xdotool getwindowname "$table")', not marked"
task_key Right Right  # BurstRateMS, ReloadRateMS
task_key shift+Up shift+Up
task_adjust "200" alt+d
# The boxes of a save: its question, and any message.
box_shown() {
  local w
  for w in $(others); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ ^(Confirm|$main_title)$ ]] && { echo "$w"; return 0; }
  done
  return 1
}
# Answers the boxes of a save with Enter, pressed through the command $1
# (which may count it), until none comes for two seconds; $2 names them in
# failures. Their titles go into the array named $3.
enter_on_save_boxes() {
  local -n answered=$3
  answered=()
  await_window box box_shown "box of $2"
  while :; do
    answered+=("$(xdotool getwindowname "$box")")
    shot "box-${2// /-}-${#answered[@]}"
    "$1" Return
    wait_until gone "$box" || fail "a box stayed open after Enter" fatal
    local deadline=$((SECONDS + 2))
    box=""
    while ((SECONDS < deadline)); do
      box=$(box_shown) && break
      sleep 0.1
    done
    [[ -n "$box" ]] || break
    wait_until active_is "$box" || fail "a box of $2 did not get the focus" fatal
  done
}
task_key ctrl+s
enter_on_save_boxes task_key "Save All Weapons" save_boxes
task_boxes+=("${save_boxes[@]}")
sleep 0.3
shot task-saved
say "balance pass: $task_keys key presses, ${#task_boxes[@]} boxes (${task_boxes[*]})"
((task_keys <= 30)) || fail "the balance pass took $task_keys key presses"
((${#task_boxes[@]} <= 3)) || fail "the balance pass showed ${#task_boxes[@]} boxes: ${task_boxes[*]}"
[[ "${save_boxes[*]}" == "Confirm" ]] ||
  fail "Save All Weapons showed '${save_boxes[*]}', not the backup question alone"
for pair in "$table predmety.def - All Weapons - 5 Records Saved" \
  "$main predmety.def - 5 Records Saved - $main_title"; do
  read -r w want <<<"$pair"
  [[ "$(xdotool getwindowname "$w")" == "$want" ]] ||
    fail "after Save All a window is titled '$(xdotool getwindowname "$w")', not '$want'"
done
# The five Damage values, each the nearest float32 of the old one times 1.1;
# the three ReloadRateMS values 200 more.
cp "$run/before-task.def" "$run/task-expected.def"
for r in 0 1 2 3 4; do
  old=$(od -An -tf4 -j "$("$patchbytes" --at "$r:Damage")" -N 4 "$run/before-task.def" | tr -d ' ')
  new=$(awk -v v="$old" 'BEGIN { printf "%.17g", v * 1.1 }')
  "$patchbytes" "$run/task-expected.def" "$r:Damage" float32-nearest "$new" ||
    fail "could not build the expected file" fatal
done
for r in 2 3 4; do
  old=$(od -An -td4 -j $((188 * r + 152)) -N 4 "$run/before-task.def" | tr -d ' ')
  "$patchbytes" "$run/task-expected.def" $((188 * r + 152)) int32 $((old + 200)) ||
    fail "could not build the expected file" fatal
done
cmp -s "$run/task-expected.def" "$run/predmety.def" ||
  fail "Save All Weapons did not write exactly the five Damage values x1.1 and three ReloadRateMS +200"
cmp -s "$run/original.def" "$run/predmety.bak" ||
  fail "Enter on the balance pass's backup question replaced predmety.bak, the copy of the original"
# Ctrl+Z after the save, then Save All again: the old values written back.
key ctrl+z
sleep 0.3
shot task-undone
key ctrl+s
enter_on_save_boxes key "the save after Ctrl+Z" undo_boxes
[[ "${undo_boxes[*]}" == "Confirm" ]] ||
  fail "Save All Weapons after Ctrl+Z showed '${undo_boxes[*]}', not the backup question alone"
cmp -s "$run/before-task.def" "$run/predmety.def" ||
  fail "Ctrl+Z after the save and Save All did not write the old values back"
# Escape puts the table away, back to the main window, where the next steps
# begin.
key Escape
wait_until active_is "$main" || fail "the main window did not get the focus back" fatal
resting=$(window_count)

# ---------------------------------------------------------------- 12b
step="12b (File, Merge Mod: both files typed; Take on the conflict from the table's menu; Ctrl+S)"
# The original the mod was made from differs from the file in the first
# weapon's Damage, which the mod changes too: a conflict. Its change to the
# third weapon's RoundsPerClip is taken.
cp "$run/predmety.def" "$run/before-merge.def"
cp "$run/predmety.def" "$run/mod-original.def"
"$patchbytes" "$run/mod-original.def" 0:Damage float32 11.25 || fail "could not write the original" fatal
cp "$run/mod-original.def" "$run/mod.def"
"$patchbytes" "$run/mod.def" 0:Damage float32 77.5 || fail "could not write the mod" fatal
"$patchbytes" "$run/mod.def" 2:RoundsPerClip int32 13 || fail "could not write the mod" fatal
merge_keys=0 merge_typed=0
merge_key() { key "$@"; merge_keys=$((merge_keys + $#)); }
merge_type() { type_text "$1"; merge_typed=$((merge_typed + ${#1})); }
merge_key alt+f
wait_until count_over "$resting" || fail "Alt+F opened no menu" fatal
merge_key m
original_shown() { find_titled "Merge Mod: the Original File the Mod Was Made From"; }
await_window dialog original_shown "dialog asking for the mod's original"
merge_type "$run/mod-original.def"
merge_key Return
mod_shown() { find_titled "Merge Mod: the Mod"; }
await_window dialog mod_shown "dialog asking for the mod"
merge_type "$run/mod.def"
merge_key Return
merged_shown() { find_titled "$main_title"; }
await_window box merged_shown "message of the merge"
shot merge-message
merge_key Return
wait_until gone "$box" || fail "the merge's message stayed open after Enter" fatal
# Put away at the end of step 12, All Weapons is a window anew, its title
# marked: the mod's values are pending.
merged_table_shown() { find_titled "predmety.def* - All Weapons"; }
await_window table merged_table_shown "All Weapons window titled 'predmety.def* - All Weapons' after the merge"
shot merge-table
# The conflict is the current cell: its menu's first item, T, takes the mod's.
merge_key shift+F10
sleep 0.3
shot merge-menu
merge_key t
sleep 0.3
cmp -s "$run/before-merge.def" "$run/predmety.def" || fail "the merge wrote before Save All"
merge_key ctrl+s
enter_on_save_boxes merge_key "Save All Weapons after the merge" merge_boxes
[[ "${merge_boxes[*]}" == "Confirm" ]] ||
  fail "Save All Weapons after the merge showed '${merge_boxes[*]}', not the backup question alone"
say "merging a mod and taking its conflict: $merge_keys key presses besides the two paths" \
  "($merge_typed characters)"
((merge_keys <= 10)) || fail "merging a mod took $merge_keys key presses besides its paths"
cp "$run/before-merge.def" "$run/merge-expected.def"
"$patchbytes" "$run/merge-expected.def" 0:Damage float32 77.5 || fail "could not build the expected file" fatal
"$patchbytes" "$run/merge-expected.def" 2:RoundsPerClip int32 13 ||
  fail "could not build the expected file" fatal
cmp -s "$run/merge-expected.def" "$run/predmety.def" ||
  fail "Save All after the merge did not write exactly the mod's two values"
cmp -s "$run/original.def" "$run/predmety.bak" ||
  fail "the save after the merge replaced predmety.bak, the copy of the original"
key Escape
wait_until active_is "$main" || fail "the main window did not get the focus back" fatal
resting=$(window_count)

# ---------------------------------------------------------------- 13
step="13 (the file cut short under the editor; Save and Enter on every box: nothing written)"
key Tab Home shift+End
type_text "5"
key shift+Tab
truncate -s 6000 "$run/predmety.def"
cp "$run/predmety.def" "$run/cut.def"
sleep 0.5
save_answering_enter boxes
shot cut-save
[[ "${boxes[*]}" == "$main_title" ]] ||
  fail "Save of a file cut short showed '${boxes[*]}', not one message"
cmp -s "$run/cut.def" "$run/predmety.def" || fail "Save wrote into the file cut short"
cmp -s "$run/original.def" "$run/predmety.bak" ||
  fail "Save of the file cut short replaced predmety.bak, the copy of the original"

# ---------------------------------------------------------------- 14
step="14 (a value typed, then Alt+F4: asked; Escape keeps the editor open)"
cp "$run/predmety.def" "$run/saved.def"
key Tab Home shift+End  # from Save to RoundsPerClip
type_text "3"
key alt+F4
await_window question question_shown "question before closing with a typed value"
shot question-on-close
key Escape
wait_until gone "$question" || fail "the question stayed open after Escape" fatal
sleep 0.5
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended although the close was cancelled" fatal
wait_until active_is "$main" || fail "the main window did not get the focus back" fatal

# ---------------------------------------------------------------- 15
step="15 (File, Exit from the keyboard; Discard the typed value)"
key alt+f
wait_until count_over "$resting" || fail "Alt+F opened no menu" fatal
key e
await_window question question_shown "question before File, Exit with a typed value"
key d  # Discard
# Its own loop: wait_until treats the editor's end as a failure.
deadline=$((SECONDS + wait_s))
while kill -0 "$editor_pid" 2>/dev/null; do
  ((SECONDS < deadline)) || fail "the editor still runs ${wait_s}s after File, Exit" fatal
  sleep 0.1
done
status=0
wait "$editor_pid" || status=$?
editor_pid=""
((status == 0)) || fail "the editor exited with status $status (its output: $run/editor.log)" fatal
cmp -s "$run/saved.def" "$run/predmety.def" || fail "the discarded value reached predmety.def"

if ((${#failures[@]} > 0)); then
  say "${#failures[@]} failure(s):"
  printf '  %s\n' "${failures[@]}"
  exit 1
fi
passed=1
say "passed: opened, picked, picked from the table, typed ten values, kept them on a pick," \
  "cancelled a save, saved with backup, took a weapon from the Balance Chart," \
  "kept the backup on a second save with Enter," \
  "made a balance pass in $task_keys keys and ${#task_boxes[@]} boxes, undid its save," \
  "merged a mod, took its conflict from the table's menu and saved it," \
  "refused a file cut short, kept a value on Alt+F4, discarded it on exit; bytes as expected"
