# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails where a CMake file of the package installed in
# PACKAGE_DIR holds a generator expression that is empty, such as the
# $<LINK_ONLY:> that a build-only link leaves, or one meant for the build tree
# alone, or names one of the targets BUILD_ONLY, which no consumer has.
file(GLOB_RECURSE files ${PACKAGE_DIR}/*.cmake)
if(NOT files)
    message(FATAL_ERROR "${PACKAGE_DIR} holds no CMake file")
endif()
list(JOIN BUILD_ONLY "|" targets)
set(found)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines
        REGEX "\\$<([A-Za-z_]+:>|>|BUILD_INTERFACE:|BUILD_LOCAL_INTERFACE:)|(^|[^A-Za-z_])(${targets})([^A-Za-z_]|$)")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "the installed package holds an empty or build-only generator "
        "expression, or names a target of the build alone:${found}")
endif()
