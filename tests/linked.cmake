# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Reads what BINARY loads, with the toolchain's OBJDUMP (ELF or PE), and fails
# unless it loads the model's shared library exactly when EXPECT is shared
# (static: it never does), and, with LIBCXX true, libc++ and not libstdc++.
# Run with cmake -P.

execute_process(COMMAND ${OBJDUMP} -p ${BINARY} RESULT_VARIABLE status OUTPUT_VARIABLE headers)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${BINARY}")
endif()
string(REGEX MATCHALL "(NEEDED|DLL Name:) +[^\n]+" loaded "${headers}")
string(REPLACE ";" "\n" loaded "${loaded}")
set(linked static)
if(loaded MATCHES "catalogue_model")
    set(linked shared)
endif()
if(NOT linked STREQUAL EXPECT)
    message(FATAL_ERROR "${BINARY} links the ${linked} model, not the ${EXPECT} one; it loads:\n"
        "${loaded}")
endif()
if(LIBCXX AND (NOT loaded MATCHES "libc\\+\\+\\.so" OR loaded MATCHES "libstdc\\+\\+"))
    message(FATAL_ERROR "a libc++ build must load libc++ and not libstdc++; it loads:\n${loaded}")
endif()
