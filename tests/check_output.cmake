# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: runs COMMAND (the emulator if any, the program, its arguments)
# and fails unless it exits with 0 having written exactly the bytes of EXPECTED
# to its standard output, and nothing to its standard error. With BREAK (what a
# difference breaks, and the advice), a program whose output is a promise, its
# output is written to WRITTEN and a difference fails as a compatibility break,
# with the lines that differ (diff -u, where there is one).
file(READ ${EXPECTED} expected)
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
if(DEFINED BREAK AND status EQUAL 0 AND NOT output STREQUAL expected)
    file(WRITE ${WRITTEN} "${output}")
    execute_process(COMMAND diff -u --label ${EXPECTED} --label ${WRITTEN} ${EXPECTED} ${WRITTEN}
        OUTPUT_VARIABLE lines ERROR_QUIET RESULT_VARIABLE diff_status)
    if(NOT diff_status EQUAL 1)
        set(lines "${output}\ninstead of ${EXPECTED}:\n${expected}")
    endif()
    # Indented, the lines are shown as they are.
    string(REGEX REPLACE "\n$" "" lines "${lines}")
    string(REPLACE "\n" "\n  " lines "  ${lines}")
    list(JOIN COMMAND " " program)
    string(STRIP "${program}" program)
    message(FATAL_ERROR "a compatibility break: ${program} writes otherwise than "
        "${EXPECTED}:\n${lines}\n${BREAK}")
elseif(NOT status EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${COMMAND} exited with ${status} and wrote:\n${output}\n"
        "instead of ${EXPECTED}:\n${expected}\nand on its standard error:\n${error}")
elseif(NOT error STREQUAL "")
    message(FATAL_ERROR "${COMMAND} wrote on its standard error, where it should write "
        "nothing:\n${error}")
endif()
