# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# A program built on the headers that the major version's first release
# installed (abi/<soname>.include, stored with its interface) runs on this
# tree's library, shared or static, and writes the bytes it wrote on that
# release's: the headers' inline functions, default member initializers and
# layout are compiled into it. The same program built on the current headers
# shows that its sources still compile, and writes the same.
set(released_headers
    ${PROJECT_SOURCE_DIR}/abi/libcatalogue_model.so.${PROJECT_VERSION_MAJOR}.include)
set(old_program_variants current_headers)
if(WIN32)
    message(STATUS "old_program.released_headers left out: the stored headers are those of "
        "the ELF library, whose export header marks no DLL import")
elseif(EXISTS ${released_headers}/catalogue/Ouvrage.h)
    list(APPEND old_program_variants released_headers)
else()
    message(STATUS "old_program.released_headers left out: ${released_headers} holds no "
        "headers yet; the abi-baseline target stores those of this major version")
endif()
# A user's class derived from Livre cannot name Ouvrage's assignment, which
# Livre makes private, so g++ warns that the class's own one hides it; after the
# project's warnings, which a source's options follow.
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    set_source_files_properties(old_program.cpp PROPERTIES COMPILE_OPTIONS -Wno-overloaded-virtual)
endif()
foreach(headers IN LISTS old_program_variants)
    add_executable(old_program_${headers} old_program.cpp)
    if(headers STREQUAL "released_headers")
        # Before the current ones, which catalogue_model gives its consumers.
        target_include_directories(old_program_${headers} BEFORE PRIVATE ${released_headers})
    endif()
    target_link_libraries(old_program_${headers} PRIVATE
        catalogue_model catalogue_warnings catalogue_sanitizers)
    if(WIN32 AND BUILD_SHARED_LIBS)
        add_custom_command(TARGET old_program_${headers} POST_BUILD COMMAND ${CMAKE_COMMAND} -E
            copy_if_different $<TARGET_FILE:catalogue_model> $<TARGET_FILE_DIR:old_program_${headers}>)
    endif()
    add_test(NAME old_program.${headers}
        COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${emulator};$<TARGET_FILE:old_program_${headers}>"
        -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/old_program.txt ${check_output})
endforeach()
