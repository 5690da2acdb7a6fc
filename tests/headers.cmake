# Compiles each public header on its own, as a consumer that includes it with
# -I would, and fails on any warning. Run with cmake -P and these variables:
#   CXX          the compiler
#   INCLUDE_DIR  the public headers
#   WORK_DIR     scratch directory

file(GLOB headers RELATIVE ${INCLUDE_DIR} ${INCLUDE_DIR}/*.h)
if(NOT headers)
    message(FATAL_ERROR "no header in ${INCLUDE_DIR}")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(compiler ${CXX} NAME)
foreach(header IN LISTS headers)
    set(source ${WORK_DIR}/${compiler}-${header}.cpp)
    file(WRITE ${source} "#include <${header}>\n")
    execute_process(
        COMMAND ${CXX} -std=c++17 -fsyntax-only -I${INCLUDE_DIR}
            -Wall -Wextra -Wpedantic -Woverloaded-virtual -Werror ${source}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "${compiler} on ${header}:\n${output}")
    endif()
endforeach()
