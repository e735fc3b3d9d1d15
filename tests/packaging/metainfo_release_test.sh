#!/usr/bin/env bash
# The version a program answers --version with must be the newest release the
# AppStream metadata names, so a new version in CMakeLists.txt cannot ship
# with the metadata still announcing the last one.
#
# Usage: metainfo_release_test.sh PROGRAM METAINFO
set -euo pipefail

if (($# != 2)); then
  echo "usage: metainfo_release_test.sh PROGRAM METAINFO" >&2
  exit 2
fi
program=$1 metainfo=$2

answer=$("$program" --version)
version=${answer##* }
# The releases are listed newest first (appstreamcli refuses another order).
newest=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [[ -z "$newest" ]]; then
  echo "$metainfo names no release" >&2
  exit 1
fi
if [[ "$newest" != "$version" ]]; then
  echo "$program --version says $version, but the newest release in $metainfo is $newest:" \
    "add a <release> for $version (and its date) there" >&2
  exit 1
fi
echo "version $version, the newest release in $(basename "$metainfo")"
