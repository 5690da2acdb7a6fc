# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Formats the manual page with every groff warning on; any warning fails.
# Run with cmake -P and these variables:
#   GROFF  the groff program
#   PAGE   the manual page

execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "groff on ${PAGE} (${status}):\n${output}")
endif()
