#!/usr/bin/env bash
# The Debian package: built with CPack's DEB generator from a build tree (or
# one already built, `make package`), checked with lintian, unpacked into a
# throwaway root (or installed with dpkg -i), and both programs asked for their
# version from there, with no display.
#
# Usage: package_test.sh --build BUILD_DIR
#        package_test.sh --dpkg-install DEB   (as root: installs, then removes it)
# Exit status: 0 passed, 1 failed, 77 tools missing outside CI (skipped).
set -euo pipefail

if (($# != 2)) || [[ "$1" != --build && "$1" != --dpkg-install ]]; then
  echo "usage: package_test.sh --build BUILD_DIR | --dpkg-install DEB" >&2
  exit 2
fi
mode=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readme="$here/../../README.md"
name=tarvoss-weapon-editor

# shellcheck source=../support/needtools.sh
source "$here/../support/needtools.sh"
need_tools package_test package cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate \
  appstreamcli

work=$(mktemp -d)
installed=""
cleanup() {
  if [[ -n "$installed" ]]; then dpkg -r "$name" >/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package_test: $*" >&2
  exit 1
}

if [[ $mode == --build ]]; then
  cpack --config "$2/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
  }
  debs=("$work"/out/*.deb)
  ((${#debs[@]} == 1)) || fail "cpack made ${#debs[@]} packages, not one"
  deb=${debs[0]}
else
  deb=$2
fi

version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[[ "$(basename "$deb")" == "${name}_${version}_${arch}.deb" ]] ||
  fail "$(basename "$deb") is not named ${name}_${version}_${arch}.deb"
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

# What the window loads by name must be there as well as what the binaries
# link (the proof that the libraries were computed from them).
depends=",$(dpkg-deb -f "$deb" Depends | tr -d ' '),"
for needed in qt6-qpa-plugins fonts-liberation2 fontconfig libqt6widgets6 libc6; do
  [[ "$depends" == *",$needed,"* || "$depends" == *",$needed("* ]] ||
    fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$deb")
for file in usr/bin/tarvoss-weapon-editor usr/bin/tarvoss-weapons \
  usr/share/applications/$name.desktop usr/share/metainfo/$name.metainfo.xml \
  usr/share/icons/hicolor/16x16/apps/$name.png usr/share/icons/hicolor/32x32/apps/$name.png \
  usr/share/doc/$name/copyright usr/share/doc/$name/changelog.gz; do
  [[ "$contents" == *" ./$file"$'\n'* || "$contents" == *" ./$file" ]] || fail "the package lacks /$file"
done

# No error (as root lintian also warns that it runs as root: not a tag). Every
# warning kept must be named in the README with the reason it is kept.
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || {
  cat "$work/lintian.txt" >&2
  fail "lintian reports errors"
}
cat "$work/lintian.txt"
while read -r tag; do
  grep -qF "\`$tag\`" "$readme" || fail "lintian warns of $tag, which README.md does not list"
done < <(sed -n 's/^W: [^ ]* \([^ ]*\).*/\1/p' "$work/lintian.txt" | sort -u)

if [[ $mode == --dpkg-install ]]; then
  dpkg -i "$deb" >/dev/null
  installed=yes
  root=""
else
  dpkg -x "$deb" "$work/root"
  root="$work/root"
fi

# Both answer from the installed files, with no display at all.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}
expect() {
  local want=$1
  shift
  local said
  said=$(run "$@") || fail "$* failed"
  [[ "$said" == "$want" ]] || fail "$* says '$said', not '$want'"
  echo "$*: $said"
}
expect "tarvoss-weapons $version" "$root/usr/bin/tarvoss-weapons" --version
expect "Tarvoss Weapon Value Editor $version" "$root/usr/bin/tarvoss-weapon-editor" --version

# The metadata as installed: valid, and announcing this version.
bash "$here/metadata_test.sh" "$root/usr/share/applications/$name.desktop" \
  "$root/usr/share/metainfo/$name.metainfo.xml"
bash "$here/metainfo_release_test.sh" "$root/usr/bin/tarvoss-weapons" \
  "$root/usr/share/metainfo/$name.metainfo.xml"
echo "package_test: passed"
