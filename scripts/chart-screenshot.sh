#!/usr/bin/env bash
# Makes the guide's screenshot of the Balance Chart (docs/balancechart.png)
# from the program itself: the demo file with make_demo's "rifles" mod saved
# over it and the original as its backup, so the chart shows the mod's
# changes against the baseline. Runs the editor on an X display of its own
# (Xvfb, Openbox) and takes the chart's window with ImageMagick's import.
#
# Usage: scripts/chart-screenshot.sh [BUILD_DIR [OUTPUT.png]]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/balancechart.png}
# shellcheck source=../tests/support/xdisplay.sh
source "$root/tests/support/xdisplay.sh"

run=$(mktemp -d)
editor_pid="" openbox_pid="" xvfb_pid=""
trap 'stop_started $editor_pid $openbox_pid $xvfb_pid; rm -rf "$run"' EXIT

"$build/examples/make_demo" "$run/predmety.bak"
"$build/examples/make_demo" --mod rifles "$run/predmety.def"
start_xvfb "$run" 30
export XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_openbox "$run" 30
QT_QPA_PLATFORM=xcb "$build/app/tarvoss-weapon-editor" "$run/predmety.def" >"$run/editor.log" 2>&1 &
editor_pid=$!

# The first visible window whose title matches $1; fails when there is none.
titled() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [[ -n "$found" ]] && echo "$found"
}
poll_until 30 titled 'predmety\.def - Tarvoss Weapon Value Editor' || {
  echo "chart-screenshot: the editor did not open the file" >&2
  exit 1
}
main=$(titled 'predmety\.def - Tarvoss Weapon Value Editor')
xdotool windowactivate --sync "$main"
# View, Balance Chart; Tab from the figure list to the bars, Down to the second.
xdotool key --delay 50 alt+v h
poll_until 30 titled 'predmety\.def - Balance Chart' || {
  echo "chart-screenshot: no Balance Chart window" >&2
  exit 1
}
chart=$(titled 'predmety\.def - Balance Chart')
xdotool windowactivate --sync "$chart"
xdotool key --delay 50 Tab Down
sleep 0.5
import -window "$chart" "$out"
echo "chart-screenshot: wrote $out"
