#!/usr/bin/env bash
# Builds Qt 6 (qtbase) for 64-bit Windows with mingw-w64, from Debian's own source
# package, as shared DLLs, and prints the prefix it is installed in. No binary Qt for
# mingw-w64 is packaged, and shared DLLs keep Qt replaceable by the player (LGPL).
#
# The build is cached outside the clone, keyed by the source package's version and
# these options, so CI and `make windows-zip` build it once per machine:
#   ${TARVOSS_QT_CACHE:-${XDG_CACHE_HOME:-~/.cache}/tarvoss}/qt6-mingw-<version>-<key>
# Two idle cores take some 9 minutes, longer beside other work; later runs print the
# prefix at once.
#
# Needs the `windows` extras of scripts/setup.sh, ninja and Qt's host tools (moc,
# rcc, uic of the same version); it adds a deb-src entry copied from the machine's
# Debian entry when none exists, so the source comes from where the packages do.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${TARVOSS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvoss}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

log() { echo "scripts/windows-qt.sh: $*" >&2; }

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    log "needs root for: $*"
    exit 1
  fi
}

# The Qt the host tools come from: the Windows build must be the same version.
host_version=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools 2>/dev/null || true)
if [[ -z "$host_version" ]]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    qt6-base-dev-tools ninja-build >&2
  host_version=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools)
fi
command -v ninja >/dev/null 2>&1 ||
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ninja-build >&2

# Every option that shapes the DLLs; a change of any gives a new cache key. Only what
# the programs and their tests use is built: Core, Gui, Widgets, Test, the Windows
# platform plugin and style, and the offscreen platform the tests run on under wine.
# The "+dfsg" source lacks wintab, iaccessible2 and sqlite: tablet events and SQL are
# off, and the Windows plugin speaks UI Automation, not IAccessible2. Without OpenGL,
# its dynamic loading must be off too, or the Windows plugin does not compile. No
# Direct2D platform plugin (it compiles the Windows plugin's sources a second time):
# direct2d1_1 is what builds it; direct2d itself stays on, since Gui builds its
# DirectWrite font engine and database only with it, and the Windows plugin uses
# them. No image format plugins: the programs read only XPM and PNG, built into Gui;
# without JPEG, the bundled libjpeg is not built either.
#
# Nor the widgets, dialogs, documents and calendars that neither program shows (the
# file dialogs are Qt's own: they keep the item views, the completer and the file
# system model); the Windows style plugin includes the tab widget and the input
# dialog, so those stay. HarfBuzz stays too, though it is a fourteenth of the build:
# the texts of a file may be Arabic, Hebrew, Thai or Vietnamese, which need shaping.
trimmed=(
  graphicsview graphicseffect mdiarea dockwidget toolbox splashscreen lcdnumber dial
  keysequenceedit commandlinkbutton fontcombobox calendarwidget datetimeedit columnview
  datawidgetmapper undoview undogroup scroller gestures textbrowser syntaxhighlighter
  style_stylesheet whatsthis systemtrayicon sessionmanager
  wizard fontdialog colordialog errormessage progressdialog
  pdf picture movie textodfwriter textmarkdownreader textmarkdownwriter
  imageformat_ppm imageformat_xbm
  timezone hijricalendar islamiccivilcalendar jalalicalendar sharedmemory systemsemaphore
  transposeproxymodel concatenatetablesproxymodel
)
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_direct2d1_1=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
for feature in "${trimmed[@]}"; do
  options+=("-DFEATURE_$feature=OFF")
done
key=$( (
  printf '%s\n' "${options[@]}"
  x86_64-w64-mingw32-g++-posix -dumpfullversion
) | sha256sum | cut -c1-12)
prefix="$cache/qt6-mingw-${host_version//[^A-Za-z0-9.+-]/_}-$key"

if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
mkdir -p "$work"

# The source package, from a deb-src entry copied from the machine's own entry.
if ! ls "$work"/qt6-base_*.orig.tar.xz >/dev/null 2>&1; then
  if [[ -z "$(apt-cache showsrc qt6-base 2>/dev/null)" ]]; then
    src=/etc/apt/sources.list.d/tarvoss-deb-src.sources
    entry=/etc/apt/sources.list.d/debian.sources
    [[ -f $entry ]] || {
      log "no $entry to copy a deb-src entry from; add a deb-src entry for qt6-base by hand"
      exit 1
    }
    log "adding $src (the entries of $entry, as deb-src)"
    sed 's/^Types:.*/Types: deb-src/' "$entry" | as_root tee "$src" >/dev/null
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
  fi
  (cd "$work" && apt-get source --download-only -qq "qt6-base=$host_version" >&2)
fi
tarball=$(ls "$work"/qt6-base_*.orig.tar.xz | head -n1)
srcdir="$work/src"
if [[ ! -d "$srcdir" ]]; then
  log "unpacking $(basename "$tarball")"
  mkdir -p "$srcdir.tmp"
  tar -xJf "$tarball" -C "$srcdir.tmp" --strip-components=1
  mv "$srcdir.tmp" "$srcdir"
fi

log "building Qt $host_version for mingw-w64 into $prefix (some 9 minutes on 2 cores)"
start=$(date +%s)
nice -n 19 cmake -S "$srcdir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  exit 1
}
nice -n 19 cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1
# For the zip's notice: what the DLLs were built from, and how.
{
  echo "Debian's source package qt6-base, version $host_version"
  echo "(\"apt-get source qt6-base=$host_version\" with a deb-src entry for Debian), built"
  echo "unchanged with mingw-w64 (GCC $(x86_64-w64-mingw32-g++-posix -dumpfullversion)) and CMake, options:"
  printf '  %s\n' "${options[@]}"
} >"$prefix/tarvoss-qt-source.txt"
touch "$prefix/.complete"
log "built in $(($(date +%s) - start)) s"
rm -rf "$work/build" "$srcdir"
echo "$prefix"
