# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless BINARY, as OBJDUMP reads it (ELF or PE), loads the
# model's shared library exactly when EXPECT is shared, and, if LIBCXX, libc++ only.
execute_process(COMMAND ${OBJDUMP} -p ${BINARY} RESULT_VARIABLE status OUTPUT_VARIABLE headers)
string(REGEX MATCHALL "(NEEDED|DLL Name:) +[^\n]+" loaded "${headers}")
string(REPLACE ";" "\n" loaded "${loaded}")
set(linked static)
if(loaded MATCHES "catalogue_model")
    set(linked shared)
endif()
if(LIBCXX AND (NOT loaded MATCHES "libc\\+\\+\\.so" OR loaded MATCHES "libstdc\\+\\+"))
    set(linked "${linked}, without libc++")
endif()
if(NOT status EQUAL 0 OR NOT linked STREQUAL EXPECT)
    message(FATAL_ERROR "${BINARY} (objdump: ${status}): the model ${linked}, where ${EXPECT} "
        "was expected; it loads:\n${loaded}")
endif()
