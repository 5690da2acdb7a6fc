# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: compiles SOURCE with COMMAND (a compiler and its options),
# and fails unless it succeeds warning of a deprecated declaration USES times,
# and of nothing else.
execute_process(COMMAND ${COMMAND} ${SOURCE} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCHALL "warning: [^\n]*deprecated[^\n]*" deprecations "${output}")
string(REGEX MATCHALL "(warning|error): " diagnostics "${output}")
list(LENGTH deprecations count)
list(LENGTH diagnostics all)
if(NOT status EQUAL 0 OR NOT count EQUAL USES OR NOT all EQUAL USES)
    message(FATAL_ERROR "${COMMAND} ${SOURCE} exited with ${status}, warning of ${count} "
        "deprecated uses of the ${USES} there, and ${all} diagnostics in all:\n${output}")
endif()
