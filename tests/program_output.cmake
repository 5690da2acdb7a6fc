# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Runs the program, with arguments that it must ignore, and compares its bytes
# and its exit status. Run with cmake -P and these variables:
#   PROGRAM   the built catalogue
#   EMULATOR  what runs it on the build machine, if anything (qemu, wine)
#   EXPECTED  the file holding what it must write

file(READ ${EXPECTED} expected HEX)
foreach(arguments "" "--help" "-x;a b")
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
        RESULT_VARIABLE status OUTPUT_FILE ${PROGRAM}.output)
    file(READ ${PROGRAM}.output printed HEX)
    file(REMOVE ${PROGRAM}.output)
    if(NOT status EQUAL 0 OR NOT printed STREQUAL expected)
        message(FATAL_ERROR "catalogue ${arguments} exited with ${status}; "
            "it wrote (in hex)\n${printed}\ninstead of\n${expected}")
    endif()
endforeach()
