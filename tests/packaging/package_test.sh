#!/usr/bin/env bash
# The Debian packages: the tool, the editor and their debug symbols, built
# with CPack's DEB generator from a build tree (or already built, `make
# package`), checked with lintian --pedantic and hardening-check, unpacked into
# a throwaway root (or installed with dpkg -i, then purged), both programs
# asked for their version from there with no display, and the editor's
# metadata read as software centres and file managers read it.
#
# Usage: package_test.sh --build BUILD_DIR
#        package_test.sh --dpkg-install PACKAGE...   (as root: the four package
#                                                     files; installs, then purges them)
# Exit status: 0 passed, 1 failed, 77 tools missing outside CI (skipped).
set -euo pipefail

if (($# < 2)) || [[ "$1" != --build && "$1" != --dpkg-install ]] ||
  [[ "$1" == --build && $# != 2 ]]; then
  echo "usage: package_test.sh --build BUILD_DIR | --dpkg-install PACKAGE..." >&2
  exit 2
fi
mode=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
notices="$here/../../packaging/notices"
tool=tarvoss-weapons
editor=tarvoss-weapon-editor

# shellcheck source=../support/needtools.sh
source "$here/../support/needtools.sh"
need_tools package_test package cpack dpkg-deb dpkg-shlibdeps lintian hardening-check \
  desktop-file-validate update-desktop-database update-mime-database appstreamcli
[[ -x /usr/libexec/appstreamcli-compose ]] || need_tools package_test package appstreamcli-compose

work=$(mktemp -d)
installed=()
cleanup() {
  if ((${#installed[@]} > 0)); then dpkg --purge "${installed[@]}" >/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package_test: $*" >&2
  exit 1
}

if [[ $mode == --build ]]; then
  cpack --config "$1/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
  }
  files=("$work"/out/*.deb "$work"/out/*.ddeb)
else
  files=("$@")
fi

# Each package by its name; the file named as Debian names it.
declare -A file_of
for file in "${files[@]}"; do
  file_of[$(dpkg-deb -f "$file" Package)]=$file
done
[[ "${!file_of[*]}" == *"$tool"* ]] || fail "no $tool package among ${files[*]}"
version=$(dpkg-deb -f "${file_of[$tool]}" Version)
arch=$(dpkg-deb -f "${file_of[$tool]}" Architecture)
for package in $tool $editor $tool-dbgsym $editor-dbgsym; do
  file=${file_of[$package]:-}
  [[ -n "$file" ]] || fail "no $package package among ${files[*]}"
  [[ "$(dpkg-deb -f "$file" Version)" == "$version" ]] || fail "$package is not version $version"
  [[ "$(basename "$file")" =~ ^${package}_${version}_${arch}\.d?deb$ ]] ||
    fail "$(basename "$file") is not named ${package}_${version}_${arch}.deb"
done
((${#file_of[@]} == 4)) || fail "expected four packages, got ${!file_of[*]}"

# The release's letter marks a pre-release: the package sorts before the
# release of its numbers alone, and the programs name the release as it is.
upstream=${version/\~/}
numbers=${upstream%%[a-z]*}
if [[ "$upstream" != "$numbers" ]]; then
  dpkg --compare-versions "$version" lt "$numbers" || fail "$version does not sort before $numbers"
fi

# Depends, one name a line. The tool takes the C++ runtime and nothing else;
# the editor the tool of its own version, Qt (computed from the binary) and
# what the window loads by name.
depends_of() {
  dpkg-deb -f "${file_of[$1]}" Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//'
}
while read -r name rest; do
  [[ "$name" =~ ^(libc6|libgcc-s1|libstdc\+\+6)$ ]] || fail "$tool depends on $name $rest"
done < <(depends_of $tool)
for needed in "$tool (= $version)" qt6-qpa-plugins fonts-liberation2 fontconfig libqt6widgets6 libc6; do
  depends_of $editor | grep -qE "^$(sed 's/[]()+.[]/\\&/g' <<<"$needed")( |$)" ||
    fail "$editor's Depends lacks $needed"
done
for package in $tool $editor; do
  [[ "$(depends_of $package-dbgsym)" == "$package (= $version)" ]] ||
    fail "$package-dbgsym depends on $(depends_of $package-dbgsym)"
done
echo "Depends: $tool: $(depends_of $tool | paste -sd ' ')"

has() {
  local package=$1 file
  shift
  local contents
  contents=$(dpkg-deb -c "${file_of[$package]}" | awk '{ print $6 }')
  for file in "$@"; do
    grep -qxF "./$file" <<<"$contents" || fail "$package lacks /$file"
  done
}
has $tool usr/bin/$tool usr/share/man/man1/$tool.1.gz \
  usr/share/doc/$tool/copyright usr/share/doc/$tool/changelog.gz
has $editor usr/bin/$editor usr/share/man/man1/$editor.1.gz \
  usr/share/doc/$editor/copyright usr/share/doc/$editor/changelog.gz \
  usr/share/applications/$editor.desktop usr/share/metainfo/$editor.metainfo.xml \
  usr/share/mime/packages/$editor.xml
for size in 16 32 48 64 128; do
  has $editor usr/share/icons/hicolor/${size}x$size/apps/$editor.png
done
! dpkg-deb -c "${file_of[$tool]}" | grep -q "$editor" || fail "$tool holds files of the editor"

# Not a tag of any level, pedantic included (as root lintian also says it
# should not run as root, which is no tag).
lintian --pedantic --info --fail-on error,warning,info,pedantic "${files[@]}" >"$work/lintian.txt" 2>&1 ||
  true
if grep -q '^[EWIPX]: ' "$work/lintian.txt"; then
  cat "$work/lintian.txt" >&2
  fail "lintian has something to say"
fi
echo "lintian --pedantic: nothing to say about the four packages"

if [[ $mode == --dpkg-install ]]; then
  # The tool alone first: it needs nothing of the editor's.
  dpkg -i "${file_of[$tool]}" >/dev/null
  installed=($tool)
  dpkg -i "${file_of[$editor]}" "${file_of[$tool-dbgsym]}" "${file_of[$editor-dbgsym]}" >/dev/null
  installed=($editor-dbgsym $tool-dbgsym $editor $tool)
  root=""
else
  for package in "${!file_of[@]}"; do dpkg -x "${file_of[$package]}" "$work/root"; done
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
expect "$tool $upstream" "$root/usr/bin/$tool" --version
expect "Tarvoss Weapon Value Editor $upstream" "$root/usr/bin/$editor" --version

# Hardening, as built with dpkg-buildflags. Debian 12's flags do not ask for
# control flow protection (nor stack clash protection, which hardening-check
# reports without failing). The editor's code calls
# nothing that fortify can check, so hardening-check finds no protected call
# there; it is compiled with the same flags as the tool, whose calls are.
hardening-check --nocfprotection "$root/usr/bin/$tool" ||
  fail "$tool lacks hardening"
hardening-check --nocfprotection --nofortify "$root/usr/bin/$editor" ||
  fail "$editor lacks hardening"

# The symbols of each program are in its -dbgsym package, found by its build
# ID, and no longer in the program.
for program in $tool $editor; do
  id=$(readelf -n "$root/usr/bin/$program" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  symbols="$root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  [[ -n "$id" && -f "$symbols" ]] || fail "no symbols of $program at $symbols"
  readelf -S "$symbols" 2>/dev/null | grep -q '\.debug_info' ||
    fail "$symbols holds no debug information"
  ! readelf -S "$root/usr/bin/$program" | grep -q '\.debug_info' || fail "$program is not stripped"
done

# Every copyright line of the notices of the libraries compiled in is in the
# copyright file, under the licence's own stanza.
for notice in "$notices"/*.txt; do
  while read -r line; do
    grep -qxF " ${line#Copyright }" "$root/usr/share/doc/$tool/copyright" ||
      fail "$tool's copyright lacks '$line' of $(basename "$notice")"
  done < <(grep '^Copyright ' "$notice")
done
grep -q '^License: BSD-3-clause$' "$root/usr/share/doc/$tool/copyright" &&
  grep -q '^License: Expat$' "$root/usr/share/doc/$tool/copyright" ||
  fail "$tool's copyright lacks the libraries' licences"

# The manual pages say what the help says: the tool's names each command.
page=$(zcat "$root/usr/share/man/man1/$tool.1.gz")
for command in $("$root/usr/bin/$tool" --help | awk '/^Commands:/ { on = 1; next } /^[^ ]/ { on = 0 }
    on && /^  [^ ]/ { print $1 }'); do
  grep -qF "Usage: $tool $command" <<<"$page" || fail "the manual page lacks $command's help"
done

share="$root/usr/share"
# The metadata as installed: valid, and announcing this version.
bash "$here/metadata_test.sh" "$share/applications/$editor.desktop" "$share/metainfo/$editor.metainfo.xml"
bash "$here/metainfo_release_test.sh" "$root/usr/bin/$tool" "$share/metainfo/$editor.metainfo.xml"

# "Open With": the item file's type, by its name alone, and the editor
# offered for it, as the desktop's caches record them.
mkdir -p "$work/share/mime/packages" "$work/share/applications"
cp "$share/mime/packages/$editor.xml" "$work/share/mime/packages/"
cp "$share/applications/$editor.desktop" "$work/share/applications/"
XDG_DATA_DIRS="$work/share" update-mime-database "$work/share/mime"
update-desktop-database "$work/share/applications"
for glob in predmety.def '\*.def'; do
  grep -qE "^[0-9]+:application/x-tarvoss-items:$glob$" "$work/share/mime/globs2" ||
    fail "no type for $glob: $(cat "$work/share/mime/globs2")"
done
grep -qx "application/x-tarvoss-items=$editor.desktop;" "$work/share/applications/mimeinfo.cache" ||
  fail "the editor is not offered for item files: $(cat "$work/share/applications/mimeinfo.cache")"

# A software centre's catalogue, as appstreamcli compose makes it from the
# editor's package: the component is taken, with icons of 64 and 128 px, and
# composing says nothing but that "tarvoss" is no known top-level domain.
mkdir -p "$work/editor"
dpkg -x "${file_of[$editor]}" "$work/editor"
appstreamcli compose --no-net --origin=tarvoss --result-root="$work/catalog" \
  --hints-dir="$work/hints" "$work/editor" >"$work/compose.txt" 2>&1 || {
  cat "$work/compose.txt" >&2
  fail "appstreamcli compose failed"
}
hints=$(sed -n 's/^ *- tag: //p' "$work/hints/tarvoss.hints.yaml" | sort -u | paste -sd ' ')
[[ "$hints" == "asv-cid-maybe-not-rdns" ]] || fail "appstreamcli compose hints: $hints"
catalog=$(zcat "$work/catalog/usr/share/swcatalog/xml/tarvoss.xml.gz")
for size in 64 128; do
  grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">" <<<"$catalog" ||
    fail "the catalogue has no $size px icon"
done
echo "appstreamcli compose: the editor listed, with its 64 and 128 px icons"

if [[ $mode == --dpkg-install ]]; then
  dpkg --purge "${installed[@]}" >/dev/null
  installed=()
  for package in $tool $editor $tool-dbgsym $editor-dbgsym; do
    ! dpkg-query -W "$package" >/dev/null 2>&1 ||
      [[ "$(dpkg-query -W -f '${db:Status-Status}' "$package")" == not-installed ]] ||
      fail "$package is still known to dpkg after the purge"
  done
  for file in /usr/bin/$tool /usr/bin/$editor /usr/share/doc/$tool /usr/share/doc/$editor \
    /usr/share/mime/application/x-tarvoss-items.xml; do
    [[ ! -e "$file" ]] || fail "$file is left after the purge"
  done
  echo "purged: nothing left"
fi
echo "package_test: passed"
