# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: runs COMMAND (the emulator if any, the program, its arguments)
# and fails unless it exits with 0 having written exactly the bytes of EXPECTED.
file(READ ${EXPECTED} expected)
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${COMMAND} exited with ${status} and wrote:\n${output}\n"
        "instead of ${EXPECTED}:\n${expected}")
endif()
