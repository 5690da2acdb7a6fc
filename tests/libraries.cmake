# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Checks the libraries that the program loads, as objdump reads them from the
# binary (ELF or PE). Run with cmake -P and these variables:
#   OBJDUMP  the toolchain's objdump
#   PROGRAM  the built catalogue
#   LIBCXX   true when the build uses LLVM's libc++

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE headers)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "(NEEDED|DLL Name:) +[^\n]+" loaded "${headers}")
string(REPLACE ";" "\n" loaded "${loaded}")
message(STATUS "${PROGRAM} loads:\n${loaded}")
# The program is linked from the model's objects, never from its shared library.
if(loaded MATCHES "catalogue_model")
    message(FATAL_ERROR "the program loads the model's shared library")
endif()
if(LIBCXX AND (NOT loaded MATCHES "libc\\+\\+\\.so" OR loaded MATCHES "libstdc\\+\\+"))
    message(FATAL_ERROR "a libc++ build must load libc++ and not libstdc++")
endif()
