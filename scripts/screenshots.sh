#!/usr/bin/env bash
# Makes every screenshot of the guides (docs/*.png) again from the program
# itself, so that a change of the window shows in them: each from a fresh
# copy of the made-up demo file (examples/make_demo, never a game file), in an
# editor of its own on an X display of its own (Xvfb, Openbox), driven with
# keys through xdotool as a person would, and taken with ImageMagick's
# import, cut to the windows shown and optimised with optipng when it is
# there. Given the Windows zip (make windows-zip), it also makes
# docs/editor-windows.png: the editor unpacked from the zip, under wine.
#
# Usage: scripts/screenshots.sh [BUILD_DIR [OUTPUT_DIR [WINDOWS_ZIP]]]
#   (make screenshots; make screenshots-windows for the Windows one too)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs}
zip=${3:+$(realpath "$3")}
# shellcheck source=../tests/support/xdisplay.sh
source "$root/tests/support/xdisplay.sh"
make_demo=$build/examples/make_demo
patchbytes=$build/tests/realinput/realinput_patchbytes
editor_bin=$build/app/tarvoss-weapon-editor
for tool in Xvfb openbox xdotool xprop import convert "$make_demo" "$patchbytes" "$editor_bin"; do
  command -v "$tool" >/dev/null || {
    echo "screenshots: $tool is missing (make build; bash scripts/setup.sh)" >&2
    exit 1
  }
done

run=$(mktemp -d)
editor_pid="" openbox_pid="" xvfb_pid=""
# Wine leaves its server running after the program; the run's prefix is its own.
trap '[[ -n "${WINEPREFIX:-}" ]] && timeout 60 wineserver -k 2>/dev/null
  stop_started $editor_pid $openbox_pid $xvfb_pid; rm -rf "$run"' EXIT
# Wide enough for All Weapons with its figures.
start_xvfb "$run" 30 1920x1080
# The editor's settings and caches in the run's folder, never the user's.
export XDG_CONFIG_HOME="$run/config" XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime"
export LANGUAGE=en LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_openbox "$run" 30

fail() {
  echo "screenshots: $1" >&2
  exit 1
}
key() { xdotool key --delay 60 "$@"; }
type_text() { xdotool type --delay 40 -- "$1"; }
# The first visible window of the editor whose title matches $1.
titled() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ $1 ]] && { echo "$w"; return 0; }
  done
  return 1
}
# Waits for a window titled $1 and brings it to the front; its id in $window.
await() {
  poll_until 30 titled "$1" || fail "no window titled '$1' (${shot:-})"
  window=$(titled "$1")
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 0.4
}

# A fresh editor on $run/predmety.def (and its .bak, when made), the last
# one closed first; its main window in $main.
start_editor() {
  stop_started $editor_pid
  QT_QPA_PLATFORM=xcb "$editor_bin" "$run/predmety.def" >>"$run/editor.log" 2>&1 &
  editor_pid=$!
  await '^predmety\.def - Tarvoss Weapon Value Editor$'
  main=$window
}

# The picture of the screen cut to what the windows cover (the root is
# black), written to $out/$1; with a window's id as $2, that window alone.
take() {
  sleep 0.6
  if [[ -n "${2:-}" ]]; then
    import -window "$2" "$run/shot.png"
  else
    import -window root "$run/screen.png"
    convert "$run/screen.png" -bordercolor black -border 1 -trim +repage "$run/shot.png"
  fi
  if command -v optipng >/dev/null; then optipng -quiet -o2 -strip all "$run/shot.png"; fi
  mv "$run/shot.png" "$out/$1"
  echo "screenshots: wrote $out/$1"
}

# The demo file as the file and as its backup.
demo_with_backup() {
  rm -f "$run"/predmety.*
  "$make_demo" "$run/predmety.def"
  cp "$run/predmety.def" "$run/predmety.bak"
}

# From the main window: the weapon list (first in the tab order) to
# Pocket Revolver, the sixth; Damage is the sixth control after it.
pocket_revolver_damage() {
  xdotool mousemove --window "$main" 60 40 click 1
  sleep 0.3
  key Escape Home Down Down Down Down Down
  key Tab Tab Tab Tab Tab Tab
}

# ------------------------------------------------- editor.png, editor-menu.png
# The main window on Pocket Revolver; then a value typed and the Edit menu
# open on its Undo (the README's).
shot=editor.png
demo_with_backup
start_editor
pocket_revolver_damage
take editor.png
shot=editor-menu.png
key ctrl+a
type_text "34.65"
key Tab
key alt+e
take editor-menu.png
key Escape

# ----------------------------------------------------------- weapontable*.png
# Two values changed since the backup, then five Damage values raised by 10%
# through Adjust Values, and the backup question of Save All Weapons.
shot=weapontable.png
demo_with_backup
"$patchbytes" "$run/predmety.def" 8:RoundsPerClip int32 4 >/dev/null
"$patchbytes" "$run/predmety.def" 8:Damage float32 77.25 >/dev/null
start_editor
key alt+v a
await '^predmety\.def - All Weapons$'
table=$window
key ctrl+Home Down Down Down Down Down Down Down Down
take weapontable.png "$table"
shot=weapontable-adjust.png
key ctrl+Home Right Right Right Right Right Right shift+Down shift+Down shift+Down shift+Down
key ctrl+j
await '^Adjust Values$'
type_text "1.1"
take weapontable-adjust.png
shot=weapontable-pending.png
key Return
sleep 0.5
xdotool windowactivate --sync "$table" 2>/dev/null || true
key ctrl+s
await '^Confirm$'
take weapontable-pending.png
key Escape

# ----------------------------------------------------- weapontable-figures.png
# Pocket Revolver's Damage and BurstRateMS typed, the figures and the
# baseline's values shown.
shot=weapontable-figures.png
demo_with_backup
start_editor
pocket_revolver_damage
key ctrl+a
type_text "34.65"
key Tab ctrl+a
type_text "400"
key Tab
key alt+v f
sleep 0.3
key ctrl+b alt+v a
await '^predmety\.def\* - All Weapons$'
take weapontable-figures.png "$window"

# ------------------------------------------------------- weapontable-merge.png
# A mod merged through File, Merge Mod, both files typed into the dialogs:
# its change to the third weapon's RoundsPerClip taken, and its Damage of the
# first weapon, which the file changed too, a conflict, with its menu open.
shot=weapontable-merge.png
demo_with_backup
cp "$run/predmety.def" "$run/mod-original.def"
"$patchbytes" "$run/mod-original.def" 0:Damage float32 11.25 >/dev/null
cp "$run/mod-original.def" "$run/mod.def"
"$patchbytes" "$run/mod.def" 0:Damage float32 77.5 >/dev/null
"$patchbytes" "$run/mod.def" 2:RoundsPerClip int32 13 >/dev/null
start_editor
key alt+f m
await '^Merge Mod: the Original File the Mod Was Made From$'
type_text "$run/mod-original.def"
key Return
await '^Merge Mod: the Mod$'
type_text "$run/mod.def"
key Return
await '^Tarvoss Weapon Value Editor$'
key Return
await '^predmety\.def\* - All Weapons$'
key shift+F10
take weapontable-merge.png
key Escape

# ------------------------------------------------------------ balancechart.png
# The demo file with make_demo's "rifles" mod saved over it and the original
# as its backup, so the chart shows the mod's changes against the baseline;
# the second bar current.
shot=balancechart.png
rm -f "$run"/predmety.*
"$make_demo" "$run/predmety.bak"
"$make_demo" --mod rifles "$run/predmety.def"
start_editor
key alt+v h
await '^predmety\.def - Balance Chart$'
key Tab Down
take balancechart.png "$window"

# ---------------------------------------------------------- editor-windows.png
# The editor from the zip under wine, in a prefix of the run's own, on the
# demo file's first weapon (the wine test's way of starting it).
[[ -n "$zip" ]] || exit 0
shot=editor-windows.png
stop_started $editor_pid
editor_pid=""
command -v wine >/dev/null || fail "wine is missing (bash scripts/setup.sh windows)"
mkdir "$run/unpacked"
(cd "$run/unpacked" && cmake -E tar xf "$zip")
exe=$(find "$run/unpacked" -name tarvoss-weapon-editor.exe | head -n 1)
[[ -n "$exe" ]] || fail "$zip holds no tarvoss-weapon-editor.exe"
demo_with_backup
export WINEPREFIX="$run/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
timeout 300 wineboot -i >"$run/wineboot.log" 2>&1 || fail "wineboot failed"
# A relative name: a Windows program takes a leading "/" for an option's.
(cd "$run" && exec sh "$root/cmake/wine-run.sh" "$exe" predmety.def >"$run/wine.log" 2>&1) &
editor_pid=$!
wine_main() { xdotool search --onlyvisible --name '^predmety\.def - Tarvoss Weapon Value Editor$' | head -n 1 | grep .; }
poll_until 120 wine_main || fail "no window of the editor under wine"
xdotool windowactivate --sync "$(wine_main)" 2>/dev/null || true
sleep 2
take editor-windows.png
