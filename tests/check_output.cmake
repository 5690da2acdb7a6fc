# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Runs COMMAND (the emulator if any, the program, its arguments) and fails
# unless it exits with status 0 having written exactly the bytes of EXPECTED.
# Run with cmake -P.

file(READ ${EXPECTED} expected)
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    list(JOIN COMMAND " " command)
    message(FATAL_ERROR "${command} exited with ${status} and wrote:\n${output}\n"
        "instead of ${EXPECTED}:\n${expected}")
endif()
