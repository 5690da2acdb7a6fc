# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: runs COMMAND (the emulator if any, the program, its arguments)
# and fails unless it exits with 0 having written exactly the bytes of EXPECTED
# to its standard output, and nothing to its standard error.
file(READ ${EXPECTED} expected)
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${COMMAND} exited with ${status} and wrote:\n${output}\n"
        "instead of ${EXPECTED}:\n${expected}\nand on its standard error:\n${error}")
elseif(NOT error STREQUAL "")
    message(FATAL_ERROR "${COMMAND} wrote on its standard error, where it should write "
        "nothing:\n${error}")
endif()
