# Cross-builds 64-bit Windows programs with Debian's mingw-w64 (package
# g++-mingw-w64-x86-64-posix) and runs them under wine, so both programs and
# their tests can be checked against Windows' runtime from Linux:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DCMAKE_PREFIX_PATH=$(scripts/windows-qt.sh)
#
# CMAKE_PREFIX_PATH names Qt for mingw-w64 (scripts/windows-qt.sh builds it);
# without Qt, give -DTARVOSS_GUI=OFF for the core and the tool alone. The
# posix flavour of the compiler is the one with std::thread and friends.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVOSS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOSS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOSS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOSS_MINGW_PREFIX}-windres)

# Headers and libraries come from the mingw-w64 tree and the prefixes given
# (Qt) only; programs (the build tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVOSS_MINGW_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools (moc, uic, rcc) are the host's, of the same version.
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()

# CTest, and GoogleTest's test discovery, start the programs through wine.
# sh runs the wrapper, so it needs no executable bit. The programs that use
# Qt load its DLLs and the compiler's runtime DLLs, which the project adds to
# the wrapper's search path (TARVOSS_WINE_PATH).
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
