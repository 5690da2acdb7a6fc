# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Checks the shared library LIBRARY against the stored interface of its major
# version, abi/<soname>. Run with cmake -P, MODE:
#   symbols  compares the exported symbols, mangled and versioned, with
#            SYMBOLS (with NM), and shows a difference demangled (with CXXFILT);
#            fails on a symbol added to a node of BASELINE's, which a release
#            fixed, and on a node that does not inherit the one before (READELF);
#   vtables  compares the words of each exported vtable that the loader fills
#            in (its relocations, read with READELF, of WORD bytes) with VTABLES;
#   exports  fails on a symbol that the objects in OBJECTS_DIR define with
#            default visibility, and that the library does not export;
#   compare  compares types, functions and vtables declared in HEADERS with
#            BASELINE, this compiler's (with READELF and ABIDIFF, ignoring the
#            architecture's name if OTHER_ARCHITECTURE); it reads the debug
#            information, which DEBUG_INFO_EXPECTED requires, and without
#            which it is skipped, or fails if EVERY_TEST_MUST_RUN;
#   write    stores them all (with ABIDW) for a new major version, never over an old
#            one; a second compiler's tree adds its baseline to the same symbols.
cmake_policy(VERSION 3.25)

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

# Fails on a change of the interface, naming each class and member that
# abidiff's report shows changed, then the policy: "data member insertion:"
# and the like head a list of members, each of the class last named above it.
function(abi_break what)
    string(REPLACE ";" "," lines "${report}")
    string(REPLACE "\n" ";" lines "${lines}")
    set(class)
    set(kind)
    set(depth 0)
    set(changes)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "[^ ].*" "" indent "${line}")
        string(LENGTH "${indent}" indent)
        if(kind AND indent GREATER depth AND line MATCHES "^ *'([^']+)'(, at offset [0-9]+ \\(in bits\\))?( at ([^ ]+))?")
            list(APPEND changes "${class}: ${CMAKE_MATCH_1} (${kind}${CMAKE_MATCH_3})")
            continue()
        endif()
        set(kind)
        if(line MATCHES "[0-9]+ (data member [a-z]+|member function [a-z]+|base class [a-z]+)s?:$")
            set(kind ${CMAKE_MATCH_1})
            set(depth ${indent})
        elseif(line MATCHES "'(class|struct|enum) ([A-Za-z_:]+)'")
            set(class ${CMAKE_MATCH_2})
        elseif(line MATCHES "type of '([A-Za-z_:]+) [A-Za-z_]+' changed")
            set(class ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES changes)
    list(JOIN changes "\n    " changes)
    message(FATAL_ERROR "${what}:\n    ${changes}\n"
        "${LIBRARY} no longer has the binary interface of ${BASELINE}. "
        "docs/binary-compatibility.md says what 1.x keeps: revert the change, or make it "
        "in a new major version, whose SONAME and stored interface are new.")
endfunction()

# Fails unless abidiff's status and report show no change, or additions alone.
# abidiff's status is a bit field: 1 an error, 2 a usage error, 4 some change, 8 a
# change it knows to be incompatible; any other bit is not documented, and fails.
# A change it cannot judge (a field added to a class, say) is only 4, like an
# addition: it passes only where every summary line reads as additions alone.
function(judge status report)
    if(NOT status MATCHES "^[0-9]+$")
        message(FATAL_ERROR "abidiff did not run: ${status}")
    endif()
    math(EXPR unknown "${status} & ~12")
    math(EXPR incompatible "${status} & 8")
    math(EXPR changed "${status} & 4")
    string(TOLOWER "${report}" lower)
    string(REGEX MATCHALL "[^\n]*summary:[^\n]*" summaries "${lower}")
    set(additions_only OFF)
    if(summaries)
        set(additions_only ON)
    endif()
    foreach(summary IN LISTS summaries)
        if(NOT summary MATCHES "summary: 0 removed, (0 changed( \\([0-9]+ filtered out\\))?, )?[0-9]+ added")
            set(additions_only OFF)
        endif()
    endforeach()
    if(NOT lower MATCHES "[1-9][0-9]* added")
        set(additions_only OFF)
    endif()
    if(unknown)
        message(FATAL_ERROR "abidiff failed, or returned a status that it does not document (${status})")
    elseif(incompatible)
        abi_break("an incompatible change of the binary interface (abidiff: ${status})")
    elseif(changed AND NOT additions_only)
        abi_break("a change of the binary interface, or one that the report above does not show to be additions only")
    elseif(changed)
        message(STATUS "compatible additions only")
    endif()
endfunction()

# Fails with what, then the symbols, mangled and demangled (they are written
# to LIBRARY.<name>), then the advice, the rest of the arguments.
function(fail_on_symbols symbols name what)
    list(JOIN symbols "\n" symbols)
    file(WRITE ${LIBRARY}.${name} "${symbols}\n")
    execute_process(COMMAND ${CXXFILT} INPUT_FILE ${LIBRARY}.${name} OUTPUT_VARIABLE named)
    string(CONCAT advice ${ARGN})
    message(FATAL_ERROR "${what}:\n${symbols}\n${named}${advice}")
endfunction()

# Fails unless built has the bytes of the stored file: writes it to
# LIBRARY.<name>, shows the difference demangled, and fails with the rest of
# the arguments.
function(fail_unless_stored built stored name)
    file(READ ${stored} stored_text)
    if(NOT built STREQUAL stored_text)
        file(WRITE ${LIBRARY}.${name} "${built}")
        execute_process(COMMAND diff -u ${stored} ${LIBRARY}.${name} COMMAND ${CXXFILT})
        string(CONCAT message ${ARGN})
        message(FATAL_ERROR "${message}")
    endif()
endfunction()

# The version nodes as CATALOGUE_<major>.<minor>, sorted by minor.
function(sort_nodes out)
    set(keyed)
    foreach(node IN LISTS ARGN)
        string(REGEX REPLACE ".*\\.([0-9]+)$" "\\1" minor ${node})
        math(EXPR key "100000 + ${minor}")
        list(APPEND keyed "${key}:${node}")
    endforeach()
    list(SORT keyed)
    list(TRANSFORM keyed REPLACE "^[0-9]+:" "")
    set(${out} ${keyed} PARENT_SCOPE)
endfunction()

# Each exported vtable's words that the loader fills in, as "<vtable> <word>
# <symbol>", sorted: the typeinfo, then the virtual functions in their slots.
function(vtable_words out)
    execute_process(COMMAND ${NM} -DS --defined-only ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE listing)
    string(REGEX MATCHALL "[0-9a-f]+ [0-9a-f]+ [A-Za-z] _ZTV[^@\n]*" vtables "${listing}")
    execute_process(COMMAND ${READELF} -rW ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE relocations)
    string(REGEX MATCHALL "\n[0-9a-f]+ +[0-9a-f]+ +[A-Za-z0-9_]+[^\n]*" relocations "${relocations}")
    # A slot that the loader fills with an address in the library names the
    # local function there, from the full symbol table.
    execute_process(COMMAND ${NM} --defined-only ${LIBRARY} OUTPUT_VARIABLE locals ERROR_QUIET)
    set(words)
    foreach(vtable IN LISTS vtables)
        string(REPLACE " " ";" vtable "${vtable}")
        list(GET vtable 0 address)
        list(GET vtable 1 size)
        list(GET vtable 3 name)
        math(EXPR start "0x${address}")
        math(EXPR end "0x${address} + 0x${size}")
        foreach(relocation IN LISTS relocations)
            string(STRIP "${relocation}" relocation)
            string(REGEX REPLACE " +" ";" fields "${relocation}")
            list(GET fields 0 offset)
            math(EXPR at "0x${offset}")
            if(at GREATER_EQUAL start AND at LESS end)
                math(EXPR word "(${at} - ${start}) / ${WORD}")
                list(LENGTH fields count)
                if(count GREATER 5)
                    list(GET fields 4 target)
                    string(REGEX REPLACE "@.*" "" target "${target}")
                else()
                    list(GET fields -1 addend)
                    math(EXPR addend "0x${addend}" OUTPUT_FORMAT HEXADECIMAL)
                    string(REGEX REPLACE "^0x" "" addend "${addend}")
                    set(target "(an address in the library)")
                    if(locals MATCHES "(^|\n)0*${addend} [A-Za-z] ([^\n]+)")
                        set(target ${CMAKE_MATCH_2})
                    endif()
                endif()
                list(APPEND words "${name} ${word} ${target}")
            endif()
        endforeach()
    endforeach()
    list(SORT words)
    list(JOIN words "\n" words)
    set(${out} "${words}\n" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "symbols")
    exported_symbols(built)
    # The symbols that each node was released with are those of the stored
    # description, which is written once for the major version: an export
    # added later to one of those nodes fails, naming the node it needs.
    file(STRINGS ${BASELINE} released REGEX "<elf-symbol name='[^']+'( size='[0-9]+')? version='")
    list(TRANSFORM released REPLACE
        ".*<elf-symbol name='([^']+)'( size='[0-9]+')? version='([^']+)' is-default-version='yes'.*"
        "\\1@@\\3")
    list(TRANSFORM released REPLACE ".*<elf-symbol name='([^']+)'( size='[0-9]+')? version='([^']+)'.*"
        "\\1@\\3")
    set(released_nodes ${released})
    list(TRANSFORM released_nodes REPLACE ".*@" "")
    list(REMOVE_DUPLICATES released_nodes)
    string(REGEX MATCHALL "@[A-Z0-9_.]+" built_nodes "${built}")
    list(TRANSFORM built_nodes REPLACE "^@" "")
    list(REMOVE_DUPLICATES built_nodes)
    sort_nodes(nodes ${released_nodes} ${built_nodes})
    list(REMOVE_DUPLICATES nodes)
    list(GET nodes -1 newest)
    set(needed ${newest})
    if(newest IN_LIST released_nodes)
        string(REGEX REPLACE "^(.*\\.)([0-9]+)$" "\\1" stem ${newest})
        string(REGEX REPLACE "^.*\\.([0-9]+)$" "\\1" minor ${newest})
        math(EXPR minor "${minor} + 1")
        set(needed ${stem}${minor})
    endif()
    string(REPLACE "\n" ";" built_list "${built}")
    set(misplaced)
    foreach(symbol IN LISTS built_list)
        string(REGEX REPLACE ".*@" "" node "${symbol}")
        if(node IN_LIST released_nodes AND NOT symbol IN_LIST released)
            list(APPEND misplaced "${symbol}")
        endif()
    endforeach()
    if(misplaced)
        fail_on_symbols("${misplaced}" misplaced
            "these symbols were added to a node that a release fixed"
            "A symbol added after a release goes in a node of its own, which inherits the "
            "last one: list it in ${needed} in cmake/catalogue_model.map, as "
            "docs/binary-compatibility.md shows.")
    endif()
    # Each node inherits the one before it.
    execute_process(COMMAND ${READELF} -V ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY
        OUTPUT_VARIABLE definitions)
    sort_nodes(built_nodes ${built_nodes})
    set(previous)
    foreach(node IN LISTS built_nodes)
        string(REPLACE "." "\\." pattern ${node})
        if(previous AND NOT definitions MATCHES "Name: ${pattern}\n[^\n]*Parent 1: ${previous}\n")
            message(FATAL_ERROR "${node} does not inherit ${previous}: end its node in "
                "cmake/catalogue_model.map with \"} ${previous};\"")
        endif()
        set(previous ${node})
    endforeach()
    fail_unless_stored("${built}" ${SYMBOLS} symbols
        "the exported symbols differ from ${SYMBOLS}: lines with - are "
        "no longer exported (a break), lines with + are new exports. The built list is "
        "${LIBRARY}.symbols: a compatible addition, its symbols in a new node, is "
        "accepted by adding its + lines to ${SYMBOLS}.")
elseif(MODE STREQUAL "vtables")
    vtable_words(built)
    fail_unless_stored("${built}" ${VTABLES} vtables
        "the vtables' words differ from ${VTABLES} (each line: a vtable, "
        "the word, what the loader puts there; word 1 is the typeinfo, the virtual "
        "functions follow): a slot that is no longer the function it was, or is pure "
        "(__cxa_pure_virtual), breaks programs built against 1.0, and needs a new major "
        "version (docs/binary-compatibility.md). The built list is ${LIBRARY}.vtables.")
elseif(MODE STREQUAL "exports")
    # What the objects define with default visibility, less the standard
    # library's instantiations, which the version script keeps local on purpose.
    file(GLOB_RECURSE objects ${OBJECTS_DIR}/*.o)
    set(marked)
    foreach(object IN LISTS objects)
        execute_process(COMMAND ${READELF} -sW ${object} COMMAND_ERROR_IS_FATAL ANY
            OUTPUT_VARIABLE table)
        string(REGEX MATCHALL " (GLOBAL|WEAK|UNIQUE) +DEFAULT +[0-9]+ [^\n]+" defined "${table}")
        list(TRANSFORM defined REPLACE ".* " "")
        list(APPEND marked ${defined})
    endforeach()
    list(FILTER marked EXCLUDE REGEX "^_Z(T[VISTh]|GV|Z)*N?[KVr]*(St|S[absiod]|9__gnu_cxx|10__cxxabiv1)")
    list(REMOVE_DUPLICATES marked)
    exported_symbols(built)
    string(REGEX REPLACE "@[^\n]*" "" built "${built}")
    string(REPLACE "\n" ";" built "${built}")
    set(local)
    foreach(symbol IN LISTS marked)
        if(NOT symbol IN_LIST built)
            list(APPEND local ${symbol})
        endif()
    endforeach()
    if(NOT objects)
        message(FATAL_ERROR "no object files in ${OBJECTS_DIR}")
    elseif(local)
        list(SORT local)
        fail_on_symbols("${local}" local "the sources export these, and the library keeps them local"
            "cmake/catalogue_model.map names every export: list them in it, in a node "
            "newer than the released ones (docs/binary-compatibility.md).")
    endif()
elseif(MODE STREQUAL "compare")
    execute_process(COMMAND ${READELF} -S ${LIBRARY} OUTPUT_VARIABLE sections)
    if(NOT sections MATCHES "\\.debug_info" AND DEBUG_INFO_EXPECTED)
        message(FATAL_ERROR "${LIBRARY} has no debug information, though its flags carry -g")
    elseif(NOT sections MATCHES "\\.debug_info" AND EVERY_TEST_MUST_RUN)
        message(FATAL_ERROR "${LIBRARY} has no debug information (build with -g), and "
            "CATALOGUE_REQUIRE_TEST_TOOLS asks every test to run")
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
    judge(${status} "${report}")
elseif(MODE STREQUAL "judge")
    # abidiff's judgement alone, of STATUS and REPORT (its lines separated by |).
    string(REPLACE "|" "\n" report "${REPORT}")
    judge(${STATUS} "${report}")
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
    vtable_words(words)
    file(WRITE ${VTABLES} "${words}")
    execute_process(COMMAND ${ABIDW} --headers-dir ${HEADERS} --drop-private-types
        --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash
        --out-file ${BASELINE} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
endif()
