#!/bin/sh
# Runs a Windows program under wine for CTest: the cross build's
# CMAKE_CROSSCOMPILING_EMULATOR. Wine's debug channels stay quiet unless
# WINEDEBUG says otherwise. The timeout is a backstop for a wine that hangs;
# CTest's per-test timeouts are the tighter ones.
# Start `wineserver -p` and run `wineboot` before the tests and `wineserver -k`
# after them: otherwise CTest waits on the processes wine leaves running.
# With --dll-path FOLDERS first (":" between, as in PATH), the program finds
# its DLLs there: Qt's and the compiler's runtime, for the programs built
# against them. Wine sees / as drive Z:.
: "${WINEDEBUG:=-all}"
export WINEDEBUG
if [ "${1:-}" = --dll-path ]; then
  folders=$2
  shift 2
  old_ifs=$IFS
  IFS=:
  for folder in $folders; do
    WINEPATH="${WINEPATH:+$WINEPATH;}Z:$folder"
  done
  IFS=$old_ifs
  export WINEPATH
fi
# The output goes through a file: a program that opens a window starts wine's
# desktop process, which inherits its output and outlives it by some 20 s;
# CTest would wait for it on a pipe, but nobody waits on the file.
output=$(mktemp) || exit 1
status=0
timeout 600 wine "$@" >"$output" 2>&1 || status=$?
cat "$output"
rm -f "$output"
exit "$status"
