# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# The tests of a shared library's binary interface: abi_library, built from
# the objects in abi_objects, in tests named <abi_prefix>.*, which need the
# fixtures abi_requires. A shared build includes this for its own library; a
# static one for that of its other variant's tree, so that the README's test
# command checks the interface too.
#
# The stored interface of a major version, named after the SONAME and fixed
# for that version, is the exported symbols (abi/<soname>.symbols), the words
# of the vtables that the loader fills in (<soname>.vtables) and libabigail's
# description (<soname>.abi, and <soname>.clang.abi) of a 64-bit ELF library (a
# 32-bit one lays the classes out otherwise) built with libstdc++'s C++11
# string, without a sanitizer.
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8
        OR NOT CATALOGUE_USES_LIBSTDCXX_CXX11_ABI OR sanitized
        OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    message(STATUS "ABI tests (symbols, their versions, types) left out: the stored interface "
        "is a 64-bit ELF library's, by g++ or clang++ with libstdc++'s C++11 string, unsanitized")
    return()
endif()

find_test_tool(CATALOGUE_ABIDIFF "${abi_prefix}.catalogue_model" abidiff)
find_test_tool(CATALOGUE_ABIDW "${abi_prefix}.catalogue_model" abidw)
find_program(CATALOGUE_CXXFILT NAMES c++filt llvm-cxxfilt cat)
set(abi_script -P ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.cmake)
# One symbol list for every build, and a baseline of each compiler's from the same
# sources: clang++ describes some functions otherwise (virtual destructors, const ones).
set(baseline ${PROJECT_SOURCE_DIR}/abi/libcatalogue_model.so.${PROJECT_VERSION_MAJOR})
set(abi_command ${CMAKE_COMMAND} -DLIBRARY=${abi_library} -DNM=${CMAKE_NM}
    -DSYMBOLS=${baseline}.symbols -DVTABLES=${baseline}.vtables -DWORD=${CMAKE_SIZEOF_VOID_P}
    -DBASELINE=${baseline}$<$<STREQUAL:${CMAKE_CXX_COMPILER_ID},Clang>:.clang>.abi
    -DREADELF=${CMAKE_READELF} -DOBJECTS_DIR=${abi_objects}
    -DABIDIFF=${CATALOGUE_ABIDIFF} -DABIDW=${CATALOGUE_ABIDW} -DCXXFILT=${CATALOGUE_CXXFILT}
    -DHEADERS=${PROJECT_SOURCE_DIR}/include)
# Another 64-bit architecture has the same layout: abidiff ignores its name only.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND abi_command -DOTHER_ARCHITECTURE=ON)
endif()

# Tests of another tree's library need its outside build: labelled so.
set(abi_labels)
if(abi_requires)
    set(abi_labels LABELS outside)
endif()
foreach(mode symbols vtables exports)
    add_test(NAME ${abi_prefix}.${mode} COMMAND ${abi_command} -DMODE=${mode} ${abi_script})
    set_tests_properties(${abi_prefix}.${mode} PROPERTIES FIXTURES_REQUIRED "${abi_requires}"
        ${abi_labels})
endforeach()
# The symbols of 1.0 carry the version CATALOGUE_1.0, which the library defines.
add_test(NAME ${abi_prefix}.version COMMAND ${CMAKE_READELF} -V ${abi_library})
set_tests_properties(${abi_prefix}.version PROPERTIES FIXTURES_REQUIRED "${abi_requires}" ${abi_labels}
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
        message(STATUS "${abi_prefix}.catalogue_model left out: the stored description is libabigail "
            "${corpus_major}'s, which abidiff ${abidiff_version} reads otherwise; abi.symbols and "
            "abi.version still check the exported interface")
    endif()
endif()
if(abi_format_matches)
    # It reads the library's debug information: a configuration whose flags
    # carry -g must have it. It runs in those configurations alone.
    foreach(config Debug Release RelWithDebInfo MinSizeRel None)
        string(TOUPPER ${config} upper)
        if(" ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}} " MATCHES " -g")
            list(APPEND debug_configs ${config})
        endif()
    endforeach()
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" upper)
    if(NOT multi_config AND NOT " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}} " MATCHES " -g")
        message(STATUS "${abi_prefix}.catalogue_model left out: it reads the debug information, which "
            "this configuration's flags do not ask for (-g); abi.symbols compares the symbols")
    else()
        set(configurations)
        if(multi_config)
            set(configurations CONFIGURATIONS ${debug_configs})
        endif()
        add_test(NAME ${abi_prefix}.catalogue_model ${configurations}
            COMMAND ${abi_command} -DMODE=compare
            "-DDEBUG_INFO_EXPECTED=$<IN_LIST:$<CONFIG>,${debug_configs}>"
            -DEVERY_TEST_MUST_RUN=${CATALOGUE_REQUIRE_TEST_TOOLS} ${abi_script})
        set_tests_properties(${abi_prefix}.catalogue_model PROPERTIES
            SKIP_REGULAR_EXPRESSION "ABI test skipped" FIXTURES_REQUIRED "${abi_requires}"
            ${abi_labels})
    endif()
endif()
# How abidiff's status and report are judged: each case a name, a status, a
# report (lines separated by |) and whether it passes.
if(abi_prefix STREQUAL "abi")
    set(added "Functions changes summary: 0 Removed, 0 Changed, 1 Added function")
    set(no_variables "Variables changes summary: 0 Removed, 0 Changed, 0 Added variable")
    set(cases
        unchanged 0 "${no_variables}" pass
        added 4 "${added}|${no_variables}" pass
        added_filtered 4 "Functions changes summary: 0 Removed, 0 Changed (3 filtered out), 2 Added functions" pass
        removed_and_added 4 "Functions changes summary: 1 Removed, 0 Changed, 1 Added function" fail
        symbol_removed 4 "${added}|Function symbols changes summary: 1 Removed, 0 Added function symbol" fail
        changed 4 "Functions changes summary: 0 Removed, 5 Changed (24 filtered out), 0 Added functions" fail
        no_summary 4 "1 Added function" fail
        incompatible 12 "${added}" fail
        error 1 "" fail
        usage 2 "" fail
        bit_16 16 "${added}" fail
        bit_64 68 "${added}" fail
        bit_128 128 "${added}" fail)
    while(cases)
        list(POP_FRONT cases name status report expected)
        add_test(NAME abi.judge.${name} COMMAND ${CMAKE_COMMAND} -DMODE=judge -DSTATUS=${status}
            "-DREPORT=${report}" -DLIBRARY=${abi_library} -DBASELINE=${baseline}.abi ${abi_script})
        if(expected STREQUAL "fail")
            set_tests_properties(abi.judge.${name} PROPERTIES PASS_REGULAR_EXPRESSION
                "abidiff failed|abidiff did not run|a change of the binary interface|an incompatible change")
        endif()
    endwhile()
endif()

# Writes the stored interface of a new major version, never over the current one.
if(TARGET catalogue_model AND BUILD_SHARED_LIBS)
    add_custom_target(abi-baseline COMMAND ${abi_command} -DMODE=write ${abi_script} VERBATIM)
endif()
