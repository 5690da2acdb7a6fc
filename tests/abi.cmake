# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Included in shared builds. The stored interface of a major version, named
# after the SONAME and fixed for that version, is the exported symbols
# (abi/<soname>.symbols) and libabigail's description (<soname>.abi, and
# <soname>.clang.abi) of a 64-bit ELF library (a 32-bit one lays the classes
# out otherwise) built with libstdc++'s C++11 string, without a sanitizer.
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8
        OR NOT CATALOGUE_USES_LIBSTDCXX_CXX11_ABI OR sanitized
        OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    message(STATUS "ABI tests (symbols, their versions, types) left out: the stored interface "
        "is a 64-bit ELF library's, by g++ or clang++ with libstdc++'s C++11 string, unsanitized")
    return()
endif()

find_test_tool(CATALOGUE_ABIDIFF "abi.catalogue_model" abidiff)
find_test_tool(CATALOGUE_ABIDW "abi.catalogue_model" abidw)
find_program(CATALOGUE_CXXFILT NAMES c++filt llvm-cxxfilt cat)
set(abi_script -P ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.cmake)
# One symbol list for every build, and a baseline of each compiler's from the same
# sources: clang++ describes some functions otherwise (virtual destructors, const ones).
set(baseline ${PROJECT_SOURCE_DIR}/abi/libcatalogue_model.so.${PROJECT_VERSION_MAJOR})
set(abi_command ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:catalogue_model> -DNM=${CMAKE_NM}
    -DSYMBOLS=${baseline}.symbols -DBASELINE=${baseline}$<$<STREQUAL:${CMAKE_CXX_COMPILER_ID},Clang>:.clang>.abi
    -DREADELF=${CMAKE_READELF}
    -DABIDIFF=${CATALOGUE_ABIDIFF} -DABIDW=${CATALOGUE_ABIDW} -DCXXFILT=${CATALOGUE_CXXFILT}
    -DHEADERS=${PROJECT_SOURCE_DIR}/include)
# Another 64-bit architecture has the same layout: abidiff ignores its name only.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND abi_command -DOTHER_ARCHITECTURE=ON)
endif()

add_test(NAME abi.symbols COMMAND ${abi_command} -DMODE=symbols ${abi_script})
# The symbols of 1.0 carry the version CATALOGUE_1.0, which the library defines.
add_test(NAME abi.version COMMAND ${CMAKE_READELF} -V $<TARGET_FILE:catalogue_model>)
set_tests_properties(abi.version PROPERTIES
    PASS_REGULAR_EXPRESSION "Flags: none +Index: 2 +Cnt: 1 +Name: CATALOGUE_${PROJECT_VERSION_MAJOR}\\.0\n")
# libabigail reads a description in the format of its own major version: 3
# describes destructors otherwise than the stored one, which 2 wrote.
set(abi_format_matches OFF)
if(CATALOGUE_ABIDIFF AND CATALOGUE_ABIDW)
    execute_process(COMMAND ${CATALOGUE_ABIDIFF} --version OUTPUT_VARIABLE abidiff_version)
    string(REGEX MATCH "[0-9]+\\.[0-9.]+" abidiff_version "${abidiff_version}")
    file(STRINGS ${baseline}.abi corpus LIMIT_COUNT 1 REGEX "<abi-corpus version='")
    string(REGEX REPLACE ".*version='([0-9]+).*" "\\1" corpus_major "${corpus}")
    string(REGEX MATCH "^[0-9]+" abidiff_major "${abidiff_version}")
    if(abidiff_major STREQUAL corpus_major)
        set(abi_format_matches ON)
    else()
        message(STATUS "abi.catalogue_model left out: the stored description is libabigail "
            "${corpus_major}'s, which abidiff ${abidiff_version} reads otherwise; abi.symbols and "
            "abi.version still check the exported interface")
    endif()
endif()
if(abi_format_matches)
    # It reads the library's debug information: a configuration whose flags
    # carry -g must have it; one without it reports the test as skipped.
    foreach(config Debug Release RelWithDebInfo MinSizeRel None)
        string(TOUPPER ${config} upper)
        if(" ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}} " MATCHES " -g")
            list(APPEND debug_configs ${config})
        endif()
    endforeach()
    add_test(NAME abi.catalogue_model COMMAND ${abi_command} -DMODE=compare
        "-DDEBUG_INFO_EXPECTED=$<IN_LIST:$<CONFIG>,${debug_configs}>" ${abi_script})
    set_tests_properties(abi.catalogue_model PROPERTIES SKIP_REGULAR_EXPRESSION "ABI test skipped")
endif()
# Writes the stored interface of a new major version, never over the current one.
add_custom_target(abi-baseline COMMAND ${abi_command} -DMODE=write ${abi_script} VERBATIM)
