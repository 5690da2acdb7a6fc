# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Included by the outside projects. catalogue_programs(<model> [DLLS <dll>...])
# builds the README's examples against <model>, each with checks.cpp and with
# another package's Date.h first on the include path, and a plugin (a shared
# object, which the model's objects must link into). Their tests compare each
# example's bytes and, given EXPECT_VARIANT, check which model it loads. DLLS
# are the ones a Windows program needs beside it that CMake does not know of.
set(tests ${CMAKE_CURRENT_LIST_DIR}/..)
include(${tests}/../examples/examples.cmake)
set(EXPECT_VARIANT "" CACHE STRING "shared or static: the model the programs must load")
enable_testing()

function(catalogue_programs model)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DLLS")
    include_directories(BEFORE ${tests}/outside/shadow)
    foreach(example IN LISTS CATALOGUE_EXAMPLES)
        add_executable(${example} ${tests}/../examples/${example}.cpp ${tests}/outside/checks.cpp)
        target_link_libraries(${example} PRIVATE ${model})
        add_test(NAME ${example} COMMAND ${CMAKE_COMMAND}
            "-DCOMMAND=${CMAKE_CROSSCOMPILING_EMULATOR};$<TARGET_FILE:${example}>"
            -DEXPECTED=${tests}/../examples/${example}.txt -P ${tests}/check_output.cmake)
        if(EXPECT_VARIANT)
            add_test(NAME ${example}.linked COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
                -DBINARY=$<TARGET_FILE:${example}> -DEXPECT=${EXPECT_VARIANT}
                -P ${tests}/linked.cmake)
        endif()
        if(WIN32)
            # Windows loads a DLL from beside the program (which copies onto itself).
            add_custom_command(TARGET ${example} POST_BUILD COMMAND ${CMAKE_COMMAND}
                -E copy_if_different $<TARGET_RUNTIME_DLLS:${example}> ${arg_DLLS}
                $<TARGET_FILE:${example}> $<TARGET_FILE_DIR:${example}> COMMAND_EXPAND_LISTS)
        endif()
    endforeach()
    add_library(plugin MODULE ${tests}/outside/plugin.cpp)
    target_link_libraries(plugin PRIVATE ${model})
endfunction()
