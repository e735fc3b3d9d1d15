#!/usr/bin/env bash
# Installs the build and test tools that are missing, on Debian 12 or Ubuntu.
# Silent when everything is already there, so `make` can run it every time.
set -euo pipefail

# fonts-liberation2: the windows' font where "MS Sans Serif" is missing (Arial's widths,
# so every caption fits its fixed-size control). nlohmann-json3-dev: the command line's
# JSON tables; libcli11-dev: its arguments and help. strace: a test watches the system
# calls of a save.
packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgtest-dev clang-format fonts-liberation2
  nlohmann-json3-dev libcli11-dev strace)
# The real-input test: an X server of its own, a window manager, synthetic keys
# and clicks, window queries (xwininfo, xprop) and screenshots.
packages+=(xvfb openbox xdotool x11-utils imagemagick)

# Extras on request: `bench` adds Google Benchmark, for `make bench`; `windows`
# adds what the Windows cross build and its tests need: mingw-w64 (the
# posix-threads flavour, for std::thread and friends), wine for 64-bit
# programs (no i386 multiarch needed) and the GoogleTest sources, which the
# cross build compiles itself.
by_hand="Qt 6 Widgets development files with the offscreen and xcb platform plugins,"
by_hand+=" CMake >= 3.25, a C++20 compiler, make, GoogleTest, clang-format, the Liberation"
by_hand+=" fonts, nlohmann-json, CLI11 and strace; for the real-input test Xvfb, Openbox, xdotool,"
by_hand+=" xwininfo, xprop, ImageMagick"
for extra in "$@"; do
  case "$extra" in
    bench)
      packages+=(libbenchmark-dev)
      by_hand+="; Google Benchmark"
      ;;
    windows)
      packages+=(g++-mingw-w64-x86-64-posix wine wine64 wine64-preloader googletest)
      by_hand+="; mingw-w64 for x86_64 with posix threads (x86_64-w64-mingw32-g++-posix),"
      by_hand+=" wine that runs 64-bit programs, and the GoogleTest sources (point"
      by_hand+=" TARVOSS_GOOGLETEST_SOURCE_DIR at them)"
      ;;
    *)
      echo "scripts/setup.sh: unknown argument '$extra' (known: bench, windows)" >&2
      exit 2
      ;;
  esac
done

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "scripts/setup.sh: no apt-get/dpkg here; please install by hand: $by_hand." >&2
  exit 1
fi

missing=()
for pkg in "${packages[@]}"; do
  # A removed package can still be known to dpkg ("config-files"); only "installed" counts.
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  if [[ "$status" != installed ]]; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} > 0)); then
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "scripts/setup.sh: missing packages: ${missing[*]}; run this script as root or install sudo." >&2
    exit 1
  fi
  echo "scripts/setup.sh: installing ${missing[*]}"
  # env rather than an exported variable: sudo drops the caller's environment.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Older releases (Ubuntu 22.04, for one) ship a CMake that is too old for this project.
cmake_version=$(cmake --version | sed -n 's/^cmake version \([0-9][0-9.]*\).*/\1/p')
if [[ -z "$cmake_version" ]] || ! printf '3.25\n%s\n' "$cmake_version" | sort -V -C; then
  echo "scripts/setup.sh: CMake ${cmake_version:-(unknown version)} found, 3.25 or newer is needed" \
    "(Debian 12, Ubuntu 24.04 or newer have it)." >&2
  exit 1
fi
