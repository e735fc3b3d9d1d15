#!/usr/bin/env bash
# Installs what the Windows cross build and its tests need and are missing, on
# Debian 12 or Ubuntu: mingw-w64 (the posix-threads flavour, for std::thread
# and friends), wine for 64-bit programs (no i386 multiarch needed) and the
# GoogleTest sources, which the cross build compiles itself.
# Silent when everything is already there.
set -euo pipefail

packages=(cmake make g++-mingw-w64-x86-64-posix wine wine64 wine64-preloader googletest)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "scripts/setup-windows.sh: no apt-get/dpkg here; please install by hand: CMake >= 3.25," \
    "make, mingw-w64 for x86_64 with posix threads (x86_64-w64-mingw32-g++-posix), wine that" \
    "runs 64-bit programs, and the GoogleTest sources (point TARVOSS_GOOGLETEST_SOURCE_DIR at" \
    "them)." >&2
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
    echo "scripts/setup-windows.sh: missing packages: ${missing[*]}; run this script as root" \
      "or install sudo." >&2
    exit 1
  fi
  echo "scripts/setup-windows.sh: installing ${missing[*]}"
  # env rather than an exported variable: sudo drops the caller's environment.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
