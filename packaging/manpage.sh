#!/usr/bin/env bash
# Writes a program's manual page, compressed, from its own --help and
# --version (help2man), so the page says what the help says. A program whose
# help lists commands gets each command's --help as a section of its own.
#
# Usage: manpage.sh PROGRAM OUTPUT.1.gz
set -euo pipefail

if (($# != 2)); then
  echo "usage: manpage.sh PROGRAM OUTPUT.1.gz" >&2
  exit 2
fi
program=$1 output=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$program")

# help2man reads further usage lines only after "or:"; the help indents them
# under the first. The version is the last word of --version's line.
wrapper="$work/$name"
printf '#!/bin/sh\n%q "$@" | sed -E "/^Usage:/,/^$/ s/^       ([^ ])/  or: \\1/"\n' \
  "$program" >"$wrapper"
chmod +x "$wrapper"
version=$("$program" --version)
version=${version##* }

# The NAME line: the help's first paragraph after its usage lines.
help=$("$program" --help)
summary=$(awk '/^Usage:/ { usage = 1; next } usage && /^ / { next }
  /^$/ { if (text != "") exit; usage = 0; next } { text = text (text == "" ? "" : " ") $0 }
  END { print text }' <<<"$help")
summary=${summary%.}
summary="$(tr '[:upper:]' '[:lower:]' <<<"${summary:0:1}")${summary:1}"

# A command is a line indented by two spaces under "Commands:".
mapfile -t commands < <(awk '/^Commands:/ { on = 1; next } /^[^ ]/ { on = 0 }
  on && /^  [^ ]/ { print $1 }' <<<"$help")

include="$work/include"
options=()
if ((${#commands[@]} > 0)); then
  options+=(--include="$include")
  {
    echo "[COMMANDS]"
    for command in "${commands[@]}"; do
      echo ".SS $command"
      echo ".nf"
      "$program" "$command" --help | sed -e 's/\\/\\e/g' -e "s/^[.']/\\\\\\&&/"
      echo ".fi"
    done
  } >"$include"
fi

help2man --no-info --section=1 --name="$summary" --version-string="$version" "${options[@]}" \
  "$wrapper" |
  gzip -9n >"$output"
