# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless the configured TREE's cache holds the build
# type EXPECTED (empty: none) and, where that is Release, the model's sources
# are compiled with an optimisation option.
file(STRINGS ${TREE}/CMakeCache.txt type REGEX "^CMAKE_BUILD_TYPE:")
string(REGEX REPLACE "^[^=]*=" "" type "${type}")
if(NOT type STREQUAL EXPECTED)
    message(FATAL_ERROR "${TREE} has the build type '${type}', where '${EXPECTED}' was expected")
endif()
if(EXPECTED STREQUAL "Release")
    # Read as JSON: a path with a space in it is quoted, and escaped, in the command.
    file(READ ${TREE}/compile_commands.json commands)
    string(JSON last LENGTH "${commands}")
    math(EXPR last "${last} - 1")
    set(date)
    foreach(index RANGE ${last})
        string(JSON file GET "${commands}" ${index} file)
        if(file MATCHES "/src/Date\\.cpp$")
            string(JSON date GET "${commands}" ${index} command)
        endif()
    endforeach()
    if(NOT date)
        message(FATAL_ERROR "${TREE}/compile_commands.json has no compile of src/Date.cpp")
    elseif(NOT date MATCHES " -O[0-9s]")
        message(FATAL_ERROR "${TREE} compiles src/Date.cpp without optimisation:\n${date}")
    endif()
endif()
