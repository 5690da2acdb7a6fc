# Checks the libraries that the program loads. Run with cmake -P and these variables:
#   LDD      the ldd program
#   PROGRAM  the built catalogue
#   LIBCXX   true when the build uses LLVM's libc++

execute_process(COMMAND ${LDD} ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE loaded)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd failed on ${PROGRAM}")
endif()
message(STATUS "${PROGRAM} loads:\n${loaded}")
# The program is linked from the model's objects, never from its shared library.
if(loaded MATCHES "libcatalogue_model")
    message(FATAL_ERROR "the program loads the model's shared library")
endif()
if(LIBCXX AND (NOT loaded MATCHES "libc\\+\\+\\.so" OR loaded MATCHES "libstdc\\+\\+"))
    message(FATAL_ERROR "a libc++ build must load libc++ and not libstdc++")
endif()
