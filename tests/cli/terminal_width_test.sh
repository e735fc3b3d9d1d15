#!/usr/bin/env bash
# list's table on terminals 80, 120 and 200 columns wide, as the built program
# finds them: under a pseudo-terminal (util-linux's script) of that size. Every
# line is narrower than the terminal, the columns kept are the table's first
# ones, and one line names the rest; a table that fits, and one written to a
# pipe whatever COLUMNS says, is the whole table. A terminal that gives no
# size (0 columns) is taken at COLUMNS.
#
# Usage: terminal_width_test.sh TOOL ITEM_FILE
set -euo pipefail
# shellcheck source=../support/needtools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/needtools.sh"
need_tools terminal_width_test "" script stty

tool=$1 item=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "terminal_width_test: $*" >&2
  exit 1
}

# COLUMNS=N, or none, then the list on a terminal `columns` wide, its CR LF
# line ends (the terminal's) made "\n" again.
on_terminal() {
  local columns=$1 variable=$2
  local command
  command=$(printf '%q ' env -u COLUMNS ${variable:+"COLUMNS=$variable"} "$tool" list "$item")
  script -qec "stty cols $columns rows 50 && exec $command" /dev/null </dev/null | tr -d '\r'
}

"$tool" list "$item" >"$work/whole.txt"
widest=$(awk '{ if (length($0) > w) w = length($0) } END { print w }' "$work/whole.txt")
read -r -a all_columns <"$work/whole.txt"
note_start="Left out to fit the terminal: "

check() {
  local columns=$1 shown=$2 name=$3
  [[ -s "$shown" ]] || fail "$name: no output"
  if ((widest < columns)); then
    cmp -s "$shown" "$work/whole.txt" || fail "$name: the table fits but was changed: $(head -n 2 "$shown")"
    return
  fi
  local long
  long=$(awk -v c="$columns" 'length($0) >= c' "$shown")
  [[ -z "$long" ]] || fail "$name: lines as wide as the terminal or wider: $long"
  [[ "$(wc -l <"$shown")" -eq "$(($(wc -l <"$work/whole.txt") + 1))" ]] ||
    fail "$name: $(wc -l <"$shown") lines for the $(wc -l <"$work/whole.txt") of the table and a note"
  local note kept
  note=$(tail -n 1 "$shown")
  [[ "$note" == "$note_start"*"; --format csv has all." ]] || fail "$name: the last line is '$note'"
  read -r -a kept <"$shown"
  # The columns kept are the first ones; the note names the first left out.
  [[ "${kept[*]}" == "${all_columns[*]:0:${#kept[@]}}" ]] ||
    fail "$name: the columns ${kept[*]} are not the table's first"
  if ((${#kept[@]} < ${#all_columns[@]})); then
    [[ "$note" == *"${all_columns[${#kept[@]}]} to ${all_columns[-1]};"* ]] ||
      fail "$name: the note '$note' does not name ${all_columns[${#kept[@]}]} on"
  fi
  # Each record keeps its index and name.
  diff <(head -n -1 "$shown" | cut -c 1-28) <(cut -c 1-28 "$work/whole.txt") >/dev/null ||
    fail "$name: the records' indexes and names differ from the whole table's"
}

for columns in 80 120 200; do
  on_terminal "$columns" "" >"$work/shown-$columns.txt"
  check "$columns" "$work/shown-$columns.txt" "$columns columns"
done
# The demo's table is wider than 120 and narrower than 200: both ways ran.
((120 <= widest && widest < 200)) || fail "the whole table is $widest wide"

# The terminal's own width wins over COLUMNS; without one, COLUMNS counts.
on_terminal 80 200 >"$work/shown-own.txt"
cmp -s "$work/shown-own.txt" "$work/shown-80.txt" || fail "COLUMNS=200 overrode the terminal's 80 columns"
on_terminal 0 120 >"$work/shown-variable.txt"
cmp -s "$work/shown-variable.txt" "$work/shown-120.txt" ||
  fail "a terminal without a size and COLUMNS=120 did not give the 120-column table"

# To a pipe, the whole table whatever COLUMNS says.
COLUMNS=80 "$tool" list "$item" | cmp -s - "$work/whole.txt" || fail "a pipe got another table with COLUMNS=80"
echo "terminal_width_test: the table at 80, 120 and 200 columns, by COLUMNS, and to a pipe as expected"
