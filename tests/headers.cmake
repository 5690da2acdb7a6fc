# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Compiles each public header on its own, as a consumer that includes
# <catalogue/...> would, and fails on any warning. Run with cmake -P and these
# variables:
#   CXX, CXX_FLAGS  the compiler and the build's flags
#   INCLUDE_DIR     the directory that holds catalogue/
#   WORK_DIR        scratch directory

file(GLOB headers RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/catalogue/*.h)
if(NOT headers)
    message(FATAL_ERROR "no header in ${INCLUDE_DIR}/catalogue")
endif()
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME_WE)
    set(source ${WORK_DIR}/${name}.cpp)
    file(WRITE ${source} "#include <${header}>\n")
    execute_process(
        COMMAND ${CXX} ${flags} -std=c++17 -fsyntax-only -I${INCLUDE_DIR}
            -Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror ${source}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "${CXX} on ${header}:\n${output}")
    endif()
endforeach()
