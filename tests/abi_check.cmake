# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Checks the shared library LIBRARY against the stored interface of its major
# version, abi/<soname>. Run with cmake -P, MODE:
#   symbols  compares the exported symbols, mangled and versioned, with
#            SYMBOLS (with NM), and shows a difference demangled (with CXXFILT);
#   compare  compares types, functions and vtables declared in HEADERS with
#            BASELINE, this compiler's (with READELF and ABIDIFF, ignoring the
#            architecture's name if OTHER_ARCHITECTURE); it reads the debug
#            information, which DEBUG_INFO_EXPECTED requires;
#   write    stores both (with ABIDW) for a new major version, never over an old
#            one; a second compiler's tree adds its baseline to the same symbols.
function(exported_symbols out)
    execute_process(COMMAND ${NM} -D --defined-only --extern-only ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE listing)
    # Address, type (g++ and clang++ differ on a vtable's) and name; a version node is A.
    string(REGEX REPLACE "[^\n]* A [^\n]*\n" "" listing "${listing}")
    string(REGEX REPLACE "(^|\n)[0-9a-f]* *[A-Za-z] " "\\1" listing "${listing}")
    string(STRIP "${listing}" listing)
    string(REPLACE "\n" ";" names "${listing}")
    list(SORT names)
    list(JOIN names "\n" names)
    set(${out} "${names}\n" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "symbols")
    exported_symbols(built)
    file(READ ${SYMBOLS} stored)
    if(NOT built STREQUAL stored)
        file(WRITE ${LIBRARY}.symbols "${built}")
        execute_process(COMMAND diff -u ${SYMBOLS} ${LIBRARY}.symbols COMMAND ${CXXFILT})
        message(FATAL_ERROR "the exported symbols differ from ${SYMBOLS}: lines with - are "
            "no longer exported (a break), lines with + are new exports, which a new "
            "function adds to the list on purpose")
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
    if(OTHER_ARCHITECTURE)
        list(APPEND options --no-architecture)
    endif()
    execute_process(COMMAND ${ABIDIFF} ${options} ${BASELINE} ${LIBRARY}
        RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    message("${report}")
    # abidiff's status is a bit field: 1 an error, 2 a usage error, 4 some change, 8 a
    # change it knows to be incompatible. One it cannot judge (a field added to a class,
    # say) is only 4, like an addition: only a report of additions alone passes.
    if(NOT status MATCHES "^[0-9]+$")
        message(FATAL_ERROR "abidiff did not run: ${status}")
    endif()
    math(EXPR error "${status} & 3")
    math(EXPR incompatible "${status} & 8")
    math(EXPR changed "${status} & 4")
    string(REGEX MATCHALL "[0-9]+ (Removed|Changed)[^,\n]*" counts "${report}")
    list(FILTER counts EXCLUDE REGEX "^0 ")
    if(error)
        message(FATAL_ERROR "abidiff failed (${status})")
    elseif(incompatible)
        message(FATAL_ERROR "an incompatible change of the binary interface (abidiff: ${status})")
    elseif(changed AND (counts OR NOT report MATCHES "[1-9][0-9]* Added"))
        message(FATAL_ERROR "a change of the binary interface, or one that the report above "
            "does not show to be additions only: ${counts}")
    elseif(changed)
        message(STATUS "compatible additions only")
    endif()
elseif(MODE STREQUAL "write")
    exported_symbols(built)
    set(stored "${built}")
    if(EXISTS ${SYMBOLS})
        file(READ ${SYMBOLS} stored)
    endif()
    if(EXISTS ${BASELINE} OR NOT stored STREQUAL built)
        message(FATAL_ERROR "${BASELINE} and ${SYMBOLS} are the interface of this major "
            "version and stay as they are: a break needs a new major version (SOVERSION)")
    endif()
    file(WRITE ${SYMBOLS} "${built}")
    execute_process(COMMAND ${ABIDW} --headers-dir ${HEADERS} --drop-private-types
        --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash
        --out-file ${BASELINE} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
endif()
