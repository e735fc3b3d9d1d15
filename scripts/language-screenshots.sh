#!/usr/bin/env bash
# Screenshots of the window in each of its languages, to see that every
# caption fits its fixed-size control: for each language the main window
# with the demo file open, its View menu open, the All Weapons window, the
# Adjust Values box and the About window. Runs the editor on an X display of its own (Xvfb,
# Openbox), with the language as the system's (LANGUAGE) and settings of its
# own, and takes the pictures with ImageMagick's import.
#
# Usage: scripts/language-screenshots.sh [BUILD_DIR [OUTPUT_DIR [LANGUAGE...]]]
# writes OUTPUT_DIR/LANGUAGE-main.png, -view.png, -table.png, -adjust.png and
# -about.png.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/build/language-screenshots}
shift $(($# > 2 ? 2 : $#))
languages=("$@")
((${#languages[@]})) || languages=(en cs pl ru de)
# shellcheck source=../tests/support/xdisplay.sh
source "$root/tests/support/xdisplay.sh"

run=$(mktemp -d)
editor_pid="" openbox_pid="" xvfb_pid=""
trap 'stop_started $editor_pid $openbox_pid $xvfb_pid; rm -rf "$run"' EXIT
mkdir -p "$out"

"$build/examples/make_demo" "$run/predmety.def"
start_xvfb "$run" 30
export XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime"
mkdir -p "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_openbox "$run" 30

# The first visible window whose title matches $1; fails when there is none.
titled() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [[ -n "$found" ]] && echo "$found"
}

for language in "${languages[@]}"; do
  export XDG_CONFIG_HOME="$run/config-$language"
  mkdir -p "$XDG_CONFIG_HOME"
  LANGUAGE=$language QT_QPA_PLATFORM=xcb "$build/app/tarvoss-weapon-editor" "$run/predmety.def" \
    >"$run/editor-$language.log" 2>&1 &
  editor_pid=$!
  poll_until 30 titled '^predmety\.def - ' || {
    echo "language-screenshots: the editor did not open the file in $language" >&2
    exit 1
  }
  main=$(titled '^predmety\.def - ')
  xdotool windowactivate --sync "$main"
  sleep 0.5
  import -window "$main" "$out/$language-main.png"
  # Alt alone gives the menu bar the keyboard; Right twice is View, Down opens it.
  xdotool key --delay 100 alt Right Right Down
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "$((WIDTH + 200))x$((HEIGHT + 200))+$X+$Y" "$out/$language-view.png"
  # Down to All Weapons, the menu's first entry, and Enter.
  xdotool key --delay 100 Escape Escape
  xdotool windowactivate --sync "$main"
  xdotool key --delay 100 alt Right Right Down Return
  sleep 1
  table=$(xdotool getactivewindow)
  import -window "$table" "$out/$language-table.png"
  # Right to Damage, a number cell, and Ctrl+J: Adjust Values.
  xdotool key --delay 100 Right Right Right Right Right Right ctrl+j
  sleep 1
  import -window "$(xdotool getactivewindow)" "$out/$language-adjust.png"
  xdotool key --delay 100 Escape
  # Help, About from the main window: the fourth menu, its only entry.
  xdotool windowactivate --sync "$main"
  xdotool key --delay 100 alt Right Right Right Down Return
  sleep 1
  import -window "$(xdotool getactivewindow)" "$out/$language-about.png"
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
done
echo "language-screenshots: wrote $out"
