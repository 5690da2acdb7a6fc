# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails where a CMake file of the package installed in
# PACKAGE_DIR holds a generator expression that is empty, such as the
# $<LINK_ONLY:> that a build-only link leaves, or one that names the build
# tree, which no consumer can read.
file(GLOB_RECURSE files ${PACKAGE_DIR}/*.cmake)
if(NOT files)
    message(FATAL_ERROR "${PACKAGE_DIR} holds no CMake file")
endif()
set(found)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "\\$<([A-Za-z_]+:>|>|BUILD_INTERFACE:|BUILD_LOCAL_INTERFACE:)")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "the installed package holds an empty or build-only generator expression:${found}")
endif()
