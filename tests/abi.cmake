# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# The tests of a shared library's binary interface: abi_library, built from
# the objects that the file abi_objects lists (object_list.cmake writes it), in tests named <abi_prefix>.*, which need the
# fixtures abi_requires. A shared build includes this for its own library; a
# static one for that of its other variant's tree, so that the README's test
# command checks the interface too.
#
# The stored interface of a major version, named after the SONAME and fixed
# for that version, is the exported symbols (abi/<soname>.symbols), the words
# of the vtables that the loader fills in (<soname>.vtables), libabigail's
# descriptions (<soname>[.clang][.abigail-<major>].abi) of a 64-bit ELF library
# (a 32-bit one lays the classes out otherwise) built with libstdc++'s C++11
# string, without a sanitizer, and the headers that the release installed
# (<soname>.include, which old_program.cmake builds on).
if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" OR NOT CMAKE_SIZEOF_VOID_P EQUAL 8
        OR NOT CATALOGUE_USES_LIBSTDCXX_CXX11_ABI OR sanitized
        OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    message(STATUS "ABI tests (symbols, their versions, types) left out: the stored interface "
        "is a 64-bit ELF library's, by g++ or clang++ with libstdc++'s C++11 string, unsanitized")
    return()
endif()

find_test_tool(CATALOGUE_ABIDIFF "${abi_prefix}.catalogue_model" abidiff)
find_test_tool(CATALOGUE_ABIDW "${abi_prefix}.catalogue_model" abidw)
find_test_tool(CATALOGUE_PYTHON "${abi_prefix}.catalogue_model and abi.judge.*" python3)
find_program(CATALOGUE_CXXFILT NAMES c++filt llvm-cxxfilt cat)
set(abi_script -P ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.cmake)
# One symbol list for every build, and a description of each compiler's from the
# same sources: clang++ describes some functions otherwise (virtual destructors,
# const ones). libabigail reads a description in the format of its own major
# version, so each has its own: <soname>[.clang].abi libabigail 2's,
# <soname>[.clang].abigail-<major>.abi a later one's.
set(baseline ${PROJECT_SOURCE_DIR}/abi/libcatalogue_model.so.${PROJECT_VERSION_MAJOR})
set(compiler_suffix)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(compiler_suffix .clang)
endif()
set(abidiff_major 2)
if(CATALOGUE_ABIDIFF AND CATALOGUE_ABIDW)
    execute_process(COMMAND ${CATALOGUE_ABIDIFF} --version OUTPUT_VARIABLE abidiff_version)
    string(REGEX MATCH "[0-9]+\\.[0-9.]+" abidiff_version "${abidiff_version}")
    string(REGEX MATCH "^[0-9]+" abidiff_major "${abidiff_version}")
endif()
set(description ${baseline}${compiler_suffix}.abi)
if(NOT abidiff_major EQUAL 2)
    set(description ${baseline}${compiler_suffix}.abigail-${abidiff_major}.abi)
endif()
# The versions that the release gave its symbols, which any of the
# descriptions records: that of this build where it is stored.
file(GLOB descriptions ${baseline}*.abi)
list(REMOVE_ITEM descriptions ${description})
list(PREPEND descriptions ${description})
set(released_description)
foreach(file IN LISTS descriptions)
    if(EXISTS ${file} AND NOT released_description)
        set(released_description ${file})
    endif()
endforeach()
set(abi_command ${CMAKE_COMMAND} -DLIBRARY=${abi_library} -DNM=${CMAKE_NM}
    -DSYMBOLS=${baseline}.symbols -DVTABLES=${baseline}.vtables -DWORD=${CMAKE_SIZEOF_VOID_P}
    -DBASELINE=${description} -DRELEASED=${released_description}
    -DABI_DIR=${PROJECT_SOURCE_DIR}/abi -DMAJOR=${PROJECT_VERSION_MAJOR}
    -DREADELF=${CMAKE_READELF} -DOBJECTS=${abi_objects}
    -DABIDIFF=${CATALOGUE_ABIDIFF} -DABIDW=${CATALOGUE_ABIDW} -DCXXFILT=${CATALOGUE_CXXFILT}
    -DHEADERS=${PROJECT_SOURCE_DIR}/include -DPYTHON=${CATALOGUE_PYTHON}
    -DJUDGE=${CMAKE_CURRENT_SOURCE_DIR}/abi_judge.py -DSUPPRESSIONS=${CMAKE_CURRENT_SOURCE_DIR}/abi.suppr)
# Another 64-bit architecture has the same layout: abidiff ignores its name only.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND abi_command -DOTHER_ARCHITECTURE=ON)
endif()

# Writes the stored interface of a new major version, never over the current
# one: the symbols, the vtables' words, this compiler's description and the
# installed headers. Configure runs again once it has (abi/ changed), and
# registers the tests that read them.
if(TARGET catalogue_model AND BUILD_SHARED_LIBS)
    add_custom_target(abi-baseline COMMAND ${abi_command} -DMODE=write
        -DBUILD_HEADERS=${CATALOGUE_BUILD_INCLUDEDIR}/catalogue
        -DRELEASED_HEADERS=${baseline}.include/catalogue ${abi_script} VERBATIM)
    add_dependencies(abi-baseline catalogue_model)
    # A later release of the major version stores its own interface, once:
    # its symbols with their versions, its vtables' words, its headers and the
    # program of its headers (release_program.cpp, with what it writes), in
    # abi/releases/<version>/, which every check compares with too.
    add_custom_target(abi-release COMMAND ${abi_command} -DMODE=release
        -DVERSION=${PROJECT_VERSION} -DBUILD_HEADERS=${CATALOGUE_BUILD_INCLUDEDIR}/catalogue
        -DPROGRAM=${CMAKE_CURRENT_SOURCE_DIR}/release_program ${abi_script} VERBATIM)
    add_dependencies(abi-release catalogue_model)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/abi)
endif()
if(NOT EXISTS ${baseline}.symbols)
    message(STATUS "ABI tests left out: abi/ holds no interface of libcatalogue_model.so."
        "${PROJECT_VERSION_MAJOR} yet; for a new major version, build the abi-baseline target "
        "of a shared tree, which stores it (docs/binary-compatibility.md)")
    return()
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
# abi.catalogue_model reads the description in the format of abidiff's major
# version: libabigail 3 reads 2's otherwise (its destructors' parameters and
# slots), and 2 cannot read 3's. Where abi/ holds none, the test says so when it
# runs (a second compiler's tree writes its own with abi-baseline).
set(abi_compare OFF)
if(CATALOGUE_ABIDIFF AND CATALOGUE_ABIDW AND CATALOGUE_PYTHON)
    set(abi_compare ON)
    if(EXISTS ${description})
        file(STRINGS ${description} corpus LIMIT_COUNT 1 REGEX "<abi-corpus version='")
        string(REGEX REPLACE ".*version='([0-9]+).*" "\\1" corpus_major "${corpus}")
        if(NOT abidiff_major STREQUAL corpus_major)
            message(FATAL_ERROR "${description} is in libabigail ${corpus_major}'s format, and "
                "its name gives it to libabigail ${abidiff_major}")
        endif()
    endif()
endif()
if(abi_compare)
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
# How abidiff's status and report are judged, on reports that it wrote
# (abi_reports/<report>.txt): each case a name, a status, a report and the
# report of the harmless changes, or "-", and whether it passes, fails, or
# fails naming what the last field matches. Date's fields declared
# std::int32_t, as clang++ describes them to libabigail 2: each change is
# filtered out, abidiff calls them incompatible (12), and the harmless report
# names the typedefs; libabigail 3 reports clang++'s unchanged library so,
# with 4.
if(abi_prefix STREQUAL "abi" AND CATALOGUE_PYTHON)
    set(cases
        unchanged 0 unchanged - pass
        added_filtered 0 added_filtered - pass
        added 4 added_released_node - "added to a released node: .method int Date::sum.*a new node, CATALOGUE_1\\.1, which inherits CATALOGUE_1\\.0"
        removed_and_added 4 removed_and_added - fail
        symbol_removed 4 symbol_removed - fail
        changed 4 changed - fail
        no_summary 4 no_summary - fail
        changed_status_0 0 changed_status_0 - fail
        removed_status_0 0 symbol_removed - fail
        incompatible 12 added_released_node - fail
        error 1 empty - fail
        usage 2 empty - fail
        bit_16 16 added_filtered - fail
        bit_64 68 added_filtered - fail
        bit_128 128 added_filtered - fail
        filtered 4 filtered - pass
        typedefs 12 filtered harmless_typedef pass
        typedefs_unread 12 filtered empty fail
        typedef_and_size 12 filtered harmless_typedef_and_size fail
        typedef_beside_change 12 member_type harmless_typedef fail
        typedef_and_insertion 12 filtered harmless_typedef_and_insertion fail
        member_type 4 member_type -
        "Periodique::nbArticles \\(int\\): name 'int' to 'long int'\n *Periodique::nbArticles \\(int\\): size 32 to 64 bits\n *Periodique: Periodicite periode moved from offset 672 to 704 bits"
        symbol_gone 4 symbol_gone - "removed: _ZN4Date8set_jourERKi@@CATALOGUE_1.0"
        function_removed 4 function_removed - "removed: 'method void Date::set_annee\\(const int&\\)'.*\n.*linked against 1.0 no longer load"
        field_added 4 field_added - "Periodique: size 704 to 768 bits\n *Periodique: data member insertion 'int extra'"
        virtual_added 4 virtual_added - "Livre: member function insertion 'method virtual int Livre::pages\\(\\) const'"
        enumerator_inserted 4 enumerator_inserted - "enumerator insertion 'Periodicite::hebdomadaire' value '1'\n.*enumerator change 'Periodicite::mensule' from value '1' to '2'"
        enumeration_narrowed 4 enumeration_narrowed - "Multimedia::type \\(TypeMedia\\): size 32 to 8 bits"
        soname 4 soname - "the SONAME, which only a new major version changes"
        tail_padding 4 tail_padding - "Auteur::naissance: its type Date changed\n *Date: data member insertion 'int rejets', at offset 160 \\(in bits\\)\nIt breaks")
    set(reports ${CMAKE_CURRENT_SOURCE_DIR}/abi_reports)
    while(cases)
        list(POP_FRONT cases name status report harmless expected)
        set(harmless_report)
        if(NOT harmless STREQUAL "-")
            set(harmless_report ${reports}/${harmless}.txt)
        endif()
        add_test(NAME abi.judge.${name} COMMAND ${CATALOGUE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/abi_judge.py
            judge ${status} ${reports}/${report}.txt ${harmless_report})
        if(expected STREQUAL "fail")
            set_tests_properties(abi.judge.${name} PROPERTIES PASS_REGULAR_EXPRESSION
                "abidiff failed|of the binary interface \\(abidiff")
        elseif(NOT expected STREQUAL "pass")
            set_tests_properties(abi.judge.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
        endif()
    endwhile()
    # The verdict follows the report whole, on its stream: CMake's
    # execute_process, which reads two streams, would splice one into the
    # other. A stand-in for abidiff writes a stored report and returns its
    # status; the standard error is left out.
    add_test(NAME abi.judge.report_then_verdict COMMAND sh -c "\"$0\" \"$@\" 2>/dev/null"
        ${CATALOGUE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/abi_judge.py compare sh -c "cat \"$2\"; exit 4"
        abidiff ${PROJECT_SOURCE_DIR}/abi/libcatalogue_model.so.1.abi ${reports}/tail_padding.txt)
    set_tests_properties(abi.judge.report_then_verdict PROPERTIES PASS_REGULAR_EXPRESSION
        "Periodique.h:24:1:\n +type size hasn't changed\n +no base class change \\(1 filtered\\).\n +no member function changes \\(4 filtered\\).\n+a change of the binary interface \\(abidiff: 4\\):\n")
endif()
