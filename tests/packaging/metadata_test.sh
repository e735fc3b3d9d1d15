#!/usr/bin/env bash
# The desktop entry and the AppStream metadata as menus and software centres
# read them: desktop-file-validate must say nothing at all (a hint too fails),
# and appstreamcli must pass the metadata with --pedantic.
#
# Usage: metadata_test.sh DESKTOP_ENTRY METAINFO
# Exit status: 0 passed, 1 failed, 77 validators missing outside CI (skipped).
set -euo pipefail

if (($# != 2)); then
  echo "usage: metadata_test.sh DESKTOP_ENTRY METAINFO" >&2
  exit 2
fi
desktop=$1 metainfo=$2

# shellcheck source=../support/needtools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/needtools.sh"
need_tools metadata_test package desktop-file-validate appstreamcli

said=$(desktop-file-validate "$desktop" 2>&1) || {
  echo "$said" >&2
  exit 1
}
if [[ -n "$said" ]]; then
  echo "$said" >&2
  exit 1
fi
echo "desktop-file-validate: $(basename "$desktop") passes with nothing to say"
# Without the network (CI may have none): the screenshot's address is not fetched.
appstreamcli validate --pedantic --no-net "$metainfo"
