# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Fails unless every compile command in COMMANDS (compile_commands.json) of a
# source under SOURCES carries OPTION, and no other -std=: the standard's option without the
# compiler's extensions. Run with cmake -P.

if(OPTION STREQUAL "")
    message(FATAL_ERROR "this CMake knows no option for the standard asked for")
endif()
file(STRINGS ${COMMANDS} commands REGEX "\"command\": .*${SOURCES}")
if(NOT commands)
    message(FATAL_ERROR "no compile command for ${SOURCES} in ${COMMANDS}")
endif()
foreach(command IN LISTS commands)
    string(REGEX MATCHALL " -std=[^ ]+" options "${command}")
    if(NOT options STREQUAL " ${OPTION}")
        message(FATAL_ERROR "compiled with '${options}', not ${OPTION}: ${command}")
    endif()
endforeach()
