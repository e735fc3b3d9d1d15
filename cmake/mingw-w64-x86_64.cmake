# Cross-builds 64-bit Windows programs with Debian's mingw-w64 (package
# g++-mingw-w64-x86-64-posix) and runs them under wine, so the item-file core
# and its tests can be checked against Windows' runtime from Linux:
#
#   cmake -S . -B build-windows -DTARVOSS_GUI=OFF \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The posix flavour is the one with std::thread and friends.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARVOSS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARVOSS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARVOSS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARVOSS_MINGW_PREFIX}-windres)

# Headers and libraries come from the mingw-w64 tree only; programs (the
# build tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARVOSS_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Statically linked, so a program runs without the compiler's DLLs beside it
# (on Windows and under wine alike).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# CTest, and GoogleTest's test discovery, start the programs through wine.
# sh runs the wrapper, so it needs no executable bit.
set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
