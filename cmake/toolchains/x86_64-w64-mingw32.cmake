# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# 64-bit Windows with MinGW-w64's posix-thread g++, run under wine
# (Debian: g++-mingw-w64-x86-64 wine64). wine-run.sh puts the compiler's own
# DLLs on wine's path.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(CATALOGUE_WINE NAMES wine64 wine PATHS /usr/lib/wine REQUIRED)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(compiler_dlls "${libgcc}" DIRECTORY)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINE=${CATALOGUE_WINE}
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${compiler_dlls}:${CMAKE_FIND_ROOT_PATH}/lib)
