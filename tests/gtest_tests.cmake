# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Read by ctest as it reads the tests (the TEST_INCLUDE_FILES of
# tests/CMakeLists.txt): each test of the GoogleTest program PROGRAM, run
# through EMULATOR (a list, empty for a native build) in the directory DIR,
# becomes a test of the same name. The list is asked of the program once it is
# built, and again each time it is rebuilt; TARGET names the program's target.
# A test is skipped where the program exits with 77 (tests/test_main.cpp), and
# only there: gtest_discover_tests also marks skipped every test that prints
# GoogleTest's "[  SKIPPED ]", one that then fails, or a child's, included.
if(NOT EXISTS "${PROGRAM}")
    add_test(${TARGET}_NOT_BUILT ${TARGET}_NOT_BUILT)
    return()
endif()
set(list_file "${PROGRAM}.tests")
if(NOT EXISTS "${list_file}" OR "${PROGRAM}" IS_NEWER_THAN "${list_file}")
    # An emulator's first start (wine's, making its prefix) may take long.
    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" --gtest_list_tests WORKING_DIRECTORY "${DIR}"
        TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}${errors}")
    endif()
    file(WRITE "${list_file}" "${listing}")
endif()
# A suite's line ends with a dot, its tests' lines follow, indented; a comment
# after a name gives a parameter's value or type.
file(STRINGS "${list_file}" lines)
set(suite)
set(count 0)
foreach(line IN LISTS lines)
    string(REGEX REPLACE " +#.*" "" line "${line}")
    if(line MATCHES "^([^ ]+\\.)$")
        set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([^ ]+)$" AND suite)
        set(name ${suite}${CMAKE_MATCH_1})
        add_test(${name} ${EMULATOR} "${PROGRAM}" --gtest_filter=${name})
        set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY "${DIR}" SKIP_RETURN_CODE 77)
        if(name MATCHES "(^|[./])DISABLED_")
            set_tests_properties(${name} PROPERTIES DISABLED TRUE)
        endif()
        math(EXPR count "${count} + 1")
    endif()
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} lists no test:\n${lines}")
endif()
