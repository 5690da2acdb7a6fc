# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Included from tests/CMakeLists.txt in shared builds. The stored interface of
# a major version is named after the SONAME and fixed for that version:
#   abi/<soname>.symbols  the exported symbols, demangled and sorted;
#   abi/<soname>.abi      libabigail's description of the types and functions.
set(soname libcatalogue_model.so.${PROJECT_VERSION_MAJOR})
set(abi_dir ${PROJECT_SOURCE_DIR}/abi)
set(abi_script ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.cmake)
set(abi_configurations)
if(multi_config)
    set(abi_configurations CONFIGURATIONS Debug RelWithDebInfo Release MinSizeRel)
endif()

if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    message(STATUS "ABI tests left out: the stored interface is that of an ELF library")
    return()
elseif(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    message(STATUS "ABI tests left out: the stored interface is that of a 64-bit target, "
        "and a 32-bit one lays the classes out differently")
    return()
elseif(NOT CATALOGUE_USES_LIBSTDCXX_CXX11_ABI)
    message(STATUS "ABI tests left out: the 1.x interface is that of libstdc++ with its "
        "C++11 string, and this build uses another standard library or string ABI")
    return()
elseif(sanitized)
    message(STATUS "ABI tests left out: a sanitizer build's library carries the sanitizer's "
        "own symbols and types")
    return()
elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    message(STATUS "ABI tests left out: they know g++ and clang++ only")
    return()
endif()

find_program(CATALOGUE_ABIDIFF abidiff)
find_program(CATALOGUE_ABIDW abidw)
set(abi_command ${CMAKE_COMMAND}
    -DLIBRARY=$<TARGET_FILE:catalogue_model>
    -DBASELINE=${abi_dir}/${soname}
    -DNM=${CMAKE_NM}
    -DREADELF=${CMAKE_READELF}
    -DABIDIFF=${CATALOGUE_ABIDIFF}
    -DABIDW=${CATALOGUE_ABIDW}
    -DHEADERS=${PROJECT_SOURCE_DIR}/include)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The baseline is g++'s; abi/clang.suppr says why what it leaves out is no break.
    list(APPEND abi_command -DSUPPRESSIONS=${abi_dir}/clang.suppr)
endif()
# Another 64-bit architecture has the same layout; abidiff is told to ignore
# only the architecture's name.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND abi_command -DOTHER_ARCHITECTURE=ON)
endif()

add_test(NAME abi.symbols COMMAND ${abi_command} -DMODE=symbols -P ${abi_script})
if(NOT CATALOGUE_ABIDIFF OR NOT CATALOGUE_ABIDW)
    list(APPEND missing_test_tools "abidiff and abidw (abi.catalogue_model; Debian: abigail-tools)")
else()
    # Needs the library's debug information, which the test looks for in the
    # built file itself: a configuration whose flags carry -g must have it,
    # and one without it reports the test as skipped.
    set(expected 1)
    if(NOT " ${CMAKE_CXX_FLAGS} " MATCHES " -g")
        set(debug_configs)
        foreach(config Debug Release RelWithDebInfo MinSizeRel)
            string(TOUPPER ${config} upper)
            if(" ${CMAKE_CXX_FLAGS_${upper}} " MATCHES " -g")
                list(APPEND debug_configs ${config})
            endif()
        endforeach()
        set(expected "$<IN_LIST:$<CONFIG>,${debug_configs}>")
    endif()
    add_test(NAME abi.catalogue_model COMMAND ${abi_command} -DMODE=compare
        "-DDEBUG_INFO_EXPECTED=${expected}" -P ${abi_script}
        ${abi_configurations})
    set_tests_properties(abi.catalogue_model PROPERTIES SKIP_REGULAR_EXPRESSION "ABI test skipped")
endif()
# Writes the stored interface of a new major version; it refuses to replace
# the one of the current SONAME.
add_custom_target(abi-baseline
    COMMAND ${abi_command} -DMODE=write -P ${abi_script}
    VERBATIM)
