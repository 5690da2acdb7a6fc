# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Included by the outside projects. catalogue_programs(<model> [DLLS <dll>...])
# builds the README's examples linked with <model>, each with checks.cpp and
# with another package's Date.h first on the include path, and a plugin (a
# shared object, which the model's objects must link into). Its tests run each
# example and compare its bytes and, given EXPECT_VARIANT, check which variant
# of the model it loads. Windows programs get the DLLs beside them.
set(CATALOGUE_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
set(EXPECT_VARIANT "" CACHE STRING "shared or static: the model the programs must load")
enable_testing()

function(catalogue_programs model)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DLLS")
    set(tests ${CATALOGUE_TESTS_DIR})
    set(examples ${tests}/../examples)
    include_directories(BEFORE ${tests}/outside/shadow)
    foreach(example listing own_kind)
        add_executable(${example} ${examples}/${example}.cpp ${tests}/outside/checks.cpp)
        target_link_libraries(${example} PRIVATE ${model})
        add_test(NAME ${example} COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${example}>"
            -DEXPECTED=${examples}/${example}.txt -P ${tests}/check_output.cmake)
        if(EXPECT_VARIANT)
            add_test(NAME ${example}.linked COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                -DBINARY=$<TARGET_FILE:${example}> -DEXPECT=${EXPECT_VARIANT}
                -P ${tests}/linked.cmake)
        endif()
        if(WIN32 AND arg_DLLS)
            add_custom_command(TARGET ${example} POST_BUILD COMMAND ${CMAKE_COMMAND}
                -E copy_if_different ${arg_DLLS} $<TARGET_FILE_DIR:${example}>)
        endif()
    endforeach()
    add_library(plugin MODULE ${tests}/outside/plugin.cpp)
    target_link_libraries(plugin PRIVATE ${model})
endfunction()
