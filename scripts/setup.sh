#!/usr/bin/env bash
# Checks that the build and test tools are there and, where apt-get is,
# installs the Debian packages of those that are missing. Silent when all is
# there, so `make` can run it every time, on any system.
set -euo pipefail

# What is needed, one entry a line: the Debian package, then how to tell it
# is there, by any one of these probes:
#   tool NAME...     a command on the PATH (command -v)
#   pc MODULE        a pkg-config module
#   file PATH...     a file
#   qtplugin NAME    a platform plugin of Qt 6 (offscreen, xcb)
#   font FAMILY      a font family fontconfig knows
# Another line is all a new need takes.
needs=(
  "cmake                tool cmake"
  "g++                  tool g++ c++"
  "make                 tool make"
  "pkg-config           tool pkg-config"
  "qt6-base-dev         pc Qt6Widgets"
  "qt6-qpa-plugins      qtplugin offscreen"
  "qt6-qpa-plugins      qtplugin xcb"
  # The window's translations: lrelease builds them, lupdate refreshes them
  # (`make translations`); Qt's own texts in the same languages.
  "qt6-l10n-tools       file /usr/lib/qt6/bin/lrelease"
  "qt6-translations-l10n file /usr/share/qt6/translations/qtbase_cs.qm"
  "libgtest-dev         pc gtest_main"
  "clang-format         tool clang-format"
  # Debian's hardening flags for the build (dpkg-buildflags).
  "dpkg-dev             tool dpkg-buildflags"
  # The manual pages, made from the programs' --help.
  "help2man             tool help2man"
  # The windows' font where "MS Sans Serif" is missing (Arial's widths, so
  # every caption fits its fixed-size control), found through fontconfig.
  "fontconfig           tool fc-list"
  "fonts-liberation2    font Liberation Sans"
  # The command line's JSON tables.
  "nlohmann-json3-dev   pc nlohmann_json"
  # Its arguments and help.
  "libcli11-dev         file /usr/share/cmake/CLI11/CLI11Config.cmake"
  # A test watches the system calls of a save.
  "strace               tool strace"
  # The real-input test: an X server of its own, a window manager, synthetic
  # keys and clicks, window queries and screenshots.
  "xvfb                 tool Xvfb"
  "openbox              tool openbox"
  "xdotool              tool xdotool"
  "x11-utils            tool xwininfo"
  "x11-utils            tool xprop"
  "imagemagick          tool import"
  "x11-xkb-utils        tool setxkbmap"
  # The screen reader test: a D-Bus session bus, the AT-SPI bus and
  # registry, and Debian's Python bindings to ask through them.
  "dbus-daemon          tool dbus-daemon"
  "dbus-bin             tool dbus-send"
  "procps               tool pgrep"
  "at-spi2-core         file /usr/libexec/at-spi-bus-launcher"
  "python3-pyatspi      file /usr/lib/python3/dist-packages/pyatspi/__init__.py"
  # The sources of the locales below, which the window tests of texts in a
  # Czech and a Russian system's code page run in, and the tests of numbers
  # in a Czech and a German one.
  "locales              file /usr/share/i18n/locales/cs_CZ"
)

# Extras on request: `bench` adds Google Benchmark, for `make bench`; `windows`
# adds what the Windows cross build and its tests need: mingw-w64 (the
# posix-threads flavour, for std::thread and friends), wine for 64-bit
# programs (no i386 multiarch needed) and the GoogleTest sources, which the
# cross build compiles itself; `package` adds what the packages' checks
# need: lintian, hardening-check, the validators of the desktop entry and the
# AppStream metadata, and appstreamcli's compose, as software centres read it;
# `fuzz` adds clang and its libFuzzer runtime, for the fuzzers (tests/fuzz);
# `screenshots` adds optipng, which makes the guides' pictures smaller.
for extra in "$@"; do
  case "$extra" in
    bench)
      needs+=("libbenchmark-dev     pc benchmark")
      ;;
    windows)
      needs+=(
        "g++-mingw-w64-x86-64-posix  tool x86_64-w64-mingw32-g++-posix"
        "wine                        tool wine"
        "wine64                      tool wine64 /usr/lib/wine/wine64"
        "wine64-preloader            file /usr/lib/wine/wine64-preloader /usr/bin/wine64-preloader"
        "googletest                  file /usr/src/googletest/CMakeLists.txt"
        # Qt for mingw-w64, built from Debian's source package (scripts/windows-qt.sh).
        "ninja-build                 tool ninja"
        "dpkg-dev                    tool dpkg-source"
        "xz-utils                    tool xz"
      )
      ;;
    fuzz)
      needs+=(
        "clang                tool clang++"
        "libclang-rt-14-dev   file /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
      )
      ;;
    screenshots)
      needs+=("optipng              tool optipng")
      ;;
    package)
      needs+=(
        "lintian            tool lintian"
        "devscripts         tool hardening-check"
        "desktop-file-utils tool desktop-file-validate"
        "appstream          tool appstreamcli"
        "appstream-compose  file /usr/libexec/appstreamcli-compose"
      )
      ;;
    *)
      echo "scripts/setup.sh: unknown argument '$extra' (known: bench, windows, package, fuzz, screenshots)" >&2
      exit 2
      ;;
  esac
done

qt_platform_plugins() {
  local plugins=""
  if command -v qtpaths6 >/dev/null 2>&1; then
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
  fi
  if [[ -z "$plugins" ]] && command -v pkg-config >/dev/null 2>&1; then
    plugins="$(pkg-config --variable=libdir Qt6Core 2>/dev/null || true)/qt6/plugins"
  fi
  echo "$plugins/platforms"
}

# Whether a probe finds what it looks for.
found() {
  local kind=$1
  shift
  local name
  case "$kind" in
    tool)
      for name in "$@"; do
        if [[ "$name" == /* ]]; then
          [[ -x "$name" ]] && return 0
        else
          command -v "$name" >/dev/null 2>&1 && return 0
        fi
      done
      return 1
      ;;
    file)
      for name in "$@"; do [[ -e "$name" ]] && return 0; done
      return 1
      ;;
    pc) command -v pkg-config >/dev/null 2>&1 && pkg-config --exists "$1" ;;
    qtplugin) [[ -e "$(qt_platform_plugins)/libq$1.so" ]] ;;
    font) command -v fc-list >/dev/null 2>&1 && [[ -n "$(fc-list "$*" family)" ]] ;;
    *)
      echo "scripts/setup.sh: unknown probe '$kind'" >&2
      exit 2
      ;;
  esac
}

# What a probe looks for, for a person to install.
described() {
  local kind=$1
  shift
  case "$kind" in
    tool) echo "the command $1" ;;
    pc) echo "the pkg-config module $1" ;;
    file) echo "the file $1" ;;
    qtplugin) echo "Qt 6's $1 platform plugin" ;;
    font) echo "the font $*" ;;
  esac
}

missing_packages=()
missing_things=()
find_missing() {
  missing_packages=()
  missing_things=()
  local entry package probe
  for entry in "${needs[@]}"; do
    read -r package probe <<<"$entry"
    # shellcheck disable=SC2086 # a probe's words are its arguments
    if ! found $probe; then
      # shellcheck disable=SC2086
      missing_things+=("$(described $probe) (Debian: $package)")
      [[ " ${missing_packages[*]} " == *" $package "* ]] || missing_packages+=("$package")
    fi
  done
}

# How to run a command as root: as it is when this is root, else through
# sudo; ends the script, saying `what` is missing, when neither can.
as_root=()
find_as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "scripts/setup.sh: $1; run this script as root or install sudo." >&2
    exit 1
  fi
}

find_missing
if ((${#missing_packages[@]} > 0)); then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "scripts/setup.sh: missing, and no apt-get to install it here; please install by hand:" >&2
    printf '  %s\n' "${missing_things[@]}" >&2
    exit 1
  fi
  find_as_root "missing packages: ${missing_packages[*]}"
  echo "scripts/setup.sh: installing ${missing_packages[*]}"
  # env rather than an exported variable: sudo drops the caller's environment.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing_packages[@]}"
  find_missing
  if ((${#missing_things[@]} > 0)); then
    echo "scripts/setup.sh: still missing after the install:" >&2
    printf '  %s\n' "${missing_things[@]}" >&2
    exit 1
  fi
fi

# Those locales, made where the system lacks them (Debian ships none made).
for wanted in cs_CZ ru_RU de_DE; do
  if ! locale -a 2>/dev/null | grep -qix "$wanted.utf-\?8"; then
    find_as_root "the locale $wanted.UTF-8 is missing"
    echo "scripts/setup.sh: making the locale $wanted.UTF-8"
    "${as_root[@]}" localedef -i "$wanted" -c -f UTF-8 "$wanted.UTF-8"
  fi
done

# Older releases (Ubuntu 22.04, for one) ship a CMake that is too old for this project.
cmake_version=$(cmake --version | sed -n 's/^cmake version \([0-9][0-9.]*\).*/\1/p')
if [[ -z "$cmake_version" ]] || ! printf '3.25\n%s\n' "$cmake_version" | sort -V -C; then
  echo "scripts/setup.sh: CMake ${cmake_version:-(unknown version)} found, 3.25 or newer is needed" \
    "(Debian 12, Ubuntu 24.04 or newer have it)." >&2
  exit 1
fi
