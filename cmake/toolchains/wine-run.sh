#!/bin/sh
# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Runs a Windows program under wine: wine-run.sh DIRS PROGRAM [ARGUMENT...],
# where DIRS, separated by colons, hold the DLLs that the program loads
# besides its own (the compiler's runtime).
#
# Without address space randomization (setarch -R): Debian's wine64 has no
# preloader to keep the addresses that Windows programs need free, and the
# kernel may start the loader's heap at any point of the gigabyte after it,
# which holds one of them. Where it does, the program fails before it starts
# ("wine: failed to map the shared user data", unseen with WINEDEBUG=-all),
# about once in a few thousand runs.
dirs=$(printf '%s' "$1" | tr ':' ';')
shift
WINEPATH="$dirs${WINEPATH:+;$WINEPATH}" WINEDEBUG=${WINEDEBUG:--all} exec setarch -R "${WINE:-wine64}" "$@"
