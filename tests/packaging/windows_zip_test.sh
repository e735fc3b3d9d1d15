#!/usr/bin/env bash
# The Windows zip as a user gets it: one folder with both programs, the DLLs
# and plugins they load, and the licence notices and a text, all in Windows'
# line ends; the editor's --version and the tool run from it under wine,
# which finds no DLL but the zip's own. The tool's output goes to a file and to a console
# (wine's, on a terminal of its own): a name from the item file must show as
# its characters, and a line end stay "\n".
#
# Usage: windows_zip_test.sh ZIP ITEM_FILE RELEASE EMULATOR...
set -euo pipefail

if (($# < 4)); then
  echo "usage: windows_zip_test.sh ZIP ITEM_FILE RELEASE EMULATOR..." >&2
  exit 2
fi
zip=$1 item=$2 release=$3
shift 3
emulator=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "windows_zip_test: $*" >&2
  exit 1
}

(cd "$work" && mkdir unpacked && cd unpacked && cmake -E tar xf "$zip")
top=$(basename "$zip" .zip)
[[ "$(ls "$work/unpacked")" == "$top" ]] || fail "the zip's top holds $(ls "$work/unpacked" | tr '\n' ' '), not one folder $top"
folder="$work/unpacked/$top"
for file in tarvoss-weapon-editor.exe tarvoss-weapons.exe README.txt Qt6Core.dll Qt6Gui.dll \
  Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll licenses/Qt.txt licenses/LGPL-3.txt licenses/GPL-3.txt \
  licenses/CLI11.txt licenses/nlohmann-json.txt licenses/GCC-runtime.txt \
  licenses/mingw-w64-runtime.txt; do
  [[ -s "$folder/$file" ]] || fail "the zip lacks $file; it holds: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
done
grep -q "qt6-base, version" "$folder/licenses/Qt.txt" || fail "licenses/Qt.txt does not say where Qt's source is"
# Each program's manifest and version resource (UTF-16 in the file).
for exe in tarvoss-weapon-editor.exe tarvoss-weapons.exe; do
  grep -q "PerMonitorV2" "$folder/$exe" || fail "$exe has no manifest asking for per-monitor DPI awareness"
  strings -el "$folder/$exe" | grep -qx "$release" || fail "$exe has no version resource of $release"
done
readme="$folder/README.txt"
grep -q "Tarvoss Weapon Value Editor $release for Windows" "$readme" || fail "README.txt names another version"
# Every line of the texts ends in CR LF, the last one too, and none in CR
# CR LF (a line end converted twice).
for text in "$readme" "$folder"/licenses/*.txt; do
  name=${text#"$folder/"}
  lines=$(tr -cd '\n' <"$text" | wc -c)
  crlf=$(grep -c $'\r$' "$text" || true)
  [[ "$lines" -gt 0 && "$crlf" == "$lines" && "$(tail -c 2 "$text" | od -An -c | tr -d ' ')" == '\r\n' ]] ||
    fail "$name has $crlf CR LF line ends in $lines lines"
  ! grep -q $'\r\r$' "$text" || fail "$name has a line ending in CR CR LF"
done

# The editor is a windowed program; with its output redirected, --version
# writes there. Its DLLs must all come from the folder for it to start at all.
timeout 120 "${emulator[@]}" "$folder/tarvoss-weapon-editor.exe" --version >"$work/editor-version.txt" </dev/null ||
  fail "the editor's --version failed: $(cat "$work/editor-version.txt")"
[[ "$(cat "$work/editor-version.txt")" == "Tarvoss Weapon Value Editor $release" ]] ||
  fail "the editor's --version wrote '$(cat "$work/editor-version.txt")'"

# Typed at a command prompt, the editor's --version prints in the prompt's
# console and ends with status 0. The console is wine's own on a terminal
# (script gives it one), so wine runs here directly: the emulator passes the
# output on through a file.
(cd "$folder" && script -qec "wine cmd /c 'tarvoss-weapon-editor.exe --version & echo status %errorlevel%'" \
  /dev/null </dev/null >"$work/editor-console.raw" 2>&1) || fail "the editor's --version in a console failed"
tr -d '\r' <"$work/editor-console.raw" | perl -pe 's/\e\[[?0-9;]*[A-Za-z]//g' >"$work/editor-console.txt"
{ grep -qx "Tarvoss Weapon Value Editor $release" "$work/editor-console.txt" &&
  grep -qx "status 0" "$work/editor-console.txt"; } ||
  fail "the editor's --version in a console showed: $(cat "$work/editor-console.txt")"

tool=("${emulator[@]}" "$folder/tarvoss-weapons.exe")
"${tool[@]}" --version >"$work/version.txt" </dev/null
[[ "$(od -An -c "$work/version.txt" | tr -s ' ')" == "$(printf 'tarvoss-weapons %s\n' "$release" | od -An -c | tr -s ' ')" ]] ||
  fail "--version wrote '$(cat "$work/version.txt")'"

# The first weapon renamed "Café € Knuckles", in the file's Windows-1252. The
# tool is given the file by a relative name: a Windows program reads a leading
# "/" as an option's.
cd "$work"
cp "$item" "$work/items.def"
printf 'Caf\xe9 \x80 Knuckles\0' | dd of="$work/items.def" bs=1 seek=0 conv=notrunc status=none
name=$'Caf\xc3\xa9 \xe2\x82\xac Knuckles'

# To a file: UTF-8, and "\n" alone as the line end.
"${tool[@]}" list items.def --format csv >"$work/list.csv" </dev/null
grep -qF "\"$name\"" "$work/list.csv" || fail "the CSV lacks \"$name\": $(head -c 300 "$work/list.csv")"
! grep -q $'\r' "$work/list.csv" || fail "the CSV has CR line ends"

# To a console: wine's console draws on a terminal (script gives it one),
# with cursor moves between the characters; those are taken out again.
command=$(printf '%q ' "${tool[@]}" list items.def)
script -qec "$command" /dev/null >"$work/console.raw" 2>&1 </dev/null ||
  fail "the run on a console failed: $(cat "$work/console.raw")"
perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[?0-9;]*[A-Za-z]//g; s/\e\][^\a]*\a//g' \
  "$work/console.raw" >"$work/console.txt"
grep -qF "  $name  " "$work/console.txt" ||
  fail "the console does not show \"$name\": $(grep -a Knuckles "$work/console.txt" | head -n 1 | od -c | head -n 5)"
echo "windows_zip_test: the folder, its texts, both programs' --version (the editor's in a console too), the CSV and the console as expected"
