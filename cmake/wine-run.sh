#!/bin/sh
# Runs a Windows program under wine for CTest: the cross build's
# CMAKE_CROSSCOMPILING_EMULATOR. Wine's debug channels stay quiet unless
# WINEDEBUG says otherwise. The timeout is a backstop for a wine that hangs;
# CTest's per-test timeouts are the tighter ones.
# Start `wineserver -p` and run `wineboot` before the tests and `wineserver -k`
# after them: otherwise CTest waits on the processes wine leaves running.
: "${WINEDEBUG:=-all}"
export WINEDEBUG
exec timeout 600 wine "$@"
