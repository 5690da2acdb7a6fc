# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: the Debian symbols file of the shared library, made from
# the stored symbol list SYMBOLS (abi/<soname>.symbols) for SONAME and the
# package PACKAGE. Each symbol's minimal version is the release that made its
# node, <major>.<minor>.0 for CATALOGUE_<major>.<minor>, and each node is a
# symbol of its own, as dpkg-gensymbols lists it. MODE check fails unless
# OUTPUT holds it; MODE write writes OUTPUT and removes the symbols files of
# other packages beside it, which a new major version replaces.
file(STRINGS ${SYMBOLS} symbols)
set(lines)
set(nodes)
foreach(symbol IN LISTS symbols)
    if(NOT symbol MATCHES "^([^@]+)@@?(CATALOGUE_([0-9]+)\\.([0-9]+))$")
        message(FATAL_ERROR "${SYMBOLS}: \"${symbol}\" is no symbol of a CATALOGUE_<major>.<minor> node")
    endif()
    set(release "${CMAKE_MATCH_3}.${CMAKE_MATCH_4}.0")
    list(APPEND lines " ${CMAKE_MATCH_1}@${CMAKE_MATCH_2} ${release}")
    list(APPEND nodes " ${CMAKE_MATCH_2}@${CMAKE_MATCH_2} ${release}")
endforeach()
list(REMOVE_DUPLICATES nodes)
list(APPEND lines ${nodes})
list(SORT lines)
list(JOIN lines "\n" lines)
cmake_path(GET SYMBOLS FILENAME list_name)
string(CONCAT text
    # Split, so that REUSE reads these lines as the file's own, not this script's.
    "# SPDX-" "FileCopyrightText: 2026 The catalogue contributors\n"
    "# SPDX-" "License-Identifier: MIT\n"
    "# Made from abi/${list_name} by the debian-symbols target; docs.debian_symbols checks it.\n"
    "${SONAME} ${PACKAGE} #MINVER#\n"
    "* Build-Depends-Package: libcatalogue-dev\n"
    "${lines}\n")
if(MODE STREQUAL "write")
    cmake_path(GET OUTPUT PARENT_PATH dir)
    file(GLOB others ${dir}/*.symbols)
    list(REMOVE_ITEM others ${OUTPUT})
    if(others)
        file(REMOVE ${others})
        message(STATUS "removed ${others}")
    endif()
    file(WRITE ${OUTPUT} "${text}")
    message(STATUS "wrote ${OUTPUT}")
    return()
endif()
set(stored)
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} stored)
endif()
if(NOT stored STREQUAL text)
    file(WRITE ${BUILT} "${text}")
    execute_process(COMMAND diff -u ${OUTPUT} ${BUILT})
    message(FATAL_ERROR "${OUTPUT} is not the symbols file of ${SYMBOLS} (above, lines with + are "
        "what it must hold). It follows that list, which abi.symbols compares with the release: "
        "where abi.symbols passes, write it with cmake --build <tree> --target debian-symbols; "
        "where abi.symbols fails, the change breaks the release's interface, and is reverted "
        "or made in a new major version (docs/binary-compatibility.md)")
endif()
