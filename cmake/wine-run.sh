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
exec timeout 600 wine "$@"
