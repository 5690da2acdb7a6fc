# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Checks the shared library LIBRARY against the stored interface of its major
# version, BASELINE (abi/<soname>, without extension). Run with cmake -P, MODE:
#   symbols  compares the exported symbols with BASELINE.symbols (with NM);
#   compare  compares types, functions and vtables declared in HEADERS with
#            BASELINE.abi (with READELF and ABIDIFF, through SUPPRESSIONS if
#            given, ignoring the architecture's name if OTHER_ARCHITECTURE);
#            it reads the debug information, which DEBUG_INFO_EXPECTED requires;
#   write    stores both (with ABIDW) for a new major version, never over an old one.
function(exported_symbols out)
    execute_process(COMMAND ${NM} -D --defined-only --demangle ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE listing)
    # Each line is an address, a type letter and the name; g++ and clang++
    # give a vtable different type letters, so only the names count.
    string(REGEX REPLACE "(^|\n)[0-9a-f]* *[A-Za-z] " "\\1" listing "${listing}")
    string(REGEX REPLACE "\n$" "" listing "${listing}")
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" names "${listing}")
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    list(JOIN names "\n" names)
    set(${out} "${names}\n" PARENT_SCOPE)
endfunction()

set(abidw_options --headers-dir ${HEADERS} --drop-private-types --no-corpus-path
    --no-comp-dir-path --short-locs --type-id-style hash)

if(MODE STREQUAL "symbols")
    exported_symbols(built)
    file(READ ${BASELINE}.symbols stored)
    if(NOT built STREQUAL stored)
        file(WRITE ${LIBRARY}.symbols "${built}")
        execute_process(COMMAND diff -u ${BASELINE}.symbols ${LIBRARY}.symbols)
        message(FATAL_ERROR "the exported symbols differ from ${BASELINE}.symbols: lines "
            "with - are no longer exported (a break), lines with + are new")
    endif()
elseif(MODE STREQUAL "compare")
    execute_process(COMMAND ${READELF} -S ${LIBRARY} OUTPUT_VARIABLE sections)
    if(NOT sections MATCHES "\\.debug_info" AND DEBUG_INFO_EXPECTED)
        message(FATAL_ERROR "${LIBRARY} has no debug information, though its flags carry -g")
    elseif(NOT sections MATCHES "\\.debug_info")
        message("ABI test skipped: ${LIBRARY} has no debug information (build with -g); "
            "abi.symbols compares its exported symbols")
        return()
    endif()
    set(options --headers-dir1 ${HEADERS} --headers-dir2 ${HEADERS})
    if(SUPPRESSIONS)
        list(APPEND options --suppressions ${SUPPRESSIONS})
    endif()
    if(OTHER_ARCHITECTURE)
        list(APPEND options --no-architecture)
    endif()
    execute_process(COMMAND ${ABIDIFF} ${options} ${BASELINE}.abi ${LIBRARY}
        RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    message("${report}")
    # abidiff's status is a bit field: 1 an error, 2 a usage error, 4 some change, 8 a
    # change it knows to be incompatible. One it cannot judge (a field added to a class,
    # say) is only 4, like an addition: its report says which, removed or changed.
    if(NOT status MATCHES "^[0-9]+$")
        message(FATAL_ERROR "abidiff did not run: ${status}")
    endif()
    math(EXPR error "${status} & 3")
    math(EXPR incompatible "${status} & 8")
    math(EXPR changed "${status} & 4")
    if(error)
        message(FATAL_ERROR "abidiff failed (${status})")
    elseif(incompatible)
        message(FATAL_ERROR "an incompatible change of the binary interface (abidiff: ${status})")
    elseif(changed)
        string(REGEX MATCHALL "[0-9]+ (Removed|Changed)[^,\n]*" counts "${report}")
        foreach(count IN LISTS counts)
            if(NOT count MATCHES "^0 ")
                message(FATAL_ERROR "a change of the binary interface: ${count}")
            endif()
        endforeach()
        message(STATUS "compatible additions only")
    endif()
elseif(MODE STREQUAL "write")
    foreach(stored ${BASELINE}.abi ${BASELINE}.symbols)
        if(EXISTS ${stored})
            message(FATAL_ERROR "${stored} is the interface of this major version and stays "
                "as it is: additions pass the ABI test without it, and a break needs a new "
                "major version (SOVERSION), whose SONAME names a new baseline")
        endif()
    endforeach()
    exported_symbols(built)
    file(WRITE ${BASELINE}.symbols "${built}")
    execute_process(COMMAND ${ABIDW} ${abidw_options} --out-file ${BASELINE}.abi ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
