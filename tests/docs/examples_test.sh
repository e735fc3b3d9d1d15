#!/usr/bin/env bash
# Runs every example of the documentation and compares what it prints with
# what the text says it prints, so the docs and the programs cannot drift
# apart. An example is a fenced block marked `console`: each line "$ COMMAND"
# (continued by a trailing "\") is run with bash, and the lines up to the next
# "$ " are its output, standard output and error together. The blocks of a file
# run one after another in one fresh folder holding demo.def, the made-up item
# file that examples/make_demo writes, and its two mods demo-pistols.def and
# demo-rifles.def (make_demo --mod), with the built programs first on the
# PATH and no display.
#
# Usage: examples_test.sh MAKE_DEMO PROGRAM_DIR... -- DOC.md...
set -euo pipefail

make_demo=$1
shift
path=""
while (($# > 0)) && [[ "$1" != -- ]]; do
  path+="$(cd "$1" && pwd):"
  shift
done
shift
if (($# == 0)); then
  echo "usage: examples_test.sh MAKE_DEMO PROGRAM_DIR... -- DOC.md..." >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 examples=0

# Runs one command in the folder and compares its output.
check() {
  local doc=$1 line=$2 command=$3 expected=$4 said
  said=$(cd "$work/run" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$path$PATH" \
    bash -o pipefail -c "$command" 2>&1) || true
  examples=$((examples + 1))
  if [[ "$said" != "$expected" ]]; then
    failures=$((failures + 1))
    echo "$doc:$line: \$ $command"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$said") | sed 's/^/    /' || true
  fi
}

for doc in "$@"; do
  rm -rf "$work/run"
  mkdir "$work/run"
  "$make_demo" "$work/run/demo.def"
  for mod in pistols rifles; do
    "$make_demo" --mod "$mod" "$work/run/demo-$mod.def"
  done
  in_block=false command="" output=() started=0 number=0 continued=false
  while IFS= read -r text || [[ -n "$text" ]]; do
    number=$((number + 1))
    if ! $in_block; then
      [[ "$text" == '```console' ]] && in_block=true
      continue
    fi
    if $continued; then
      command+=$'\n'"$text"
      [[ "$text" == *\\ ]] || continued=false
    elif [[ "$text" == '```' || "$text" == '$ '* ]]; then
      [[ -z "$command" ]] || check "$doc" "$started" "$command" "$(printf '%s\n' "${output[@]}")"
      command="" output=()
      if [[ "$text" == '```' ]]; then
        in_block=false
      else
        command=${text#\$ } started=$number
        [[ "$text" == *\\ ]] && continued=true
      fi
    else
      output+=("$text")
    fi
  done <"$doc"
done

if ((examples == 0)); then
  echo "examples_test: no example found in $*" >&2
  exit 1
fi
if ((failures > 0)); then
  echo "examples_test: $failures of $examples examples print something else than the docs say" >&2
  exit 1
fi
echo "examples_test: all $examples examples print what the docs say"
