#!/bin/sh
# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine: wine-run.sh DIRS PROGRAM [ARGUMENT...],
# where DIRS, separated by colons, hold the DLLs that the program loads
# besides its own (the compiler's runtime).
dirs=$(printf '%s' "$1" | tr ':' ';')
shift
WINEPATH="$dirs${WINEPATH:+;$WINEPATH}" WINEDEBUG=${WINEDEBUG:--all} exec "${WINE:-wine64}" "$@"
