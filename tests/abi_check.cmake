# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Checks the shared library LIBRARY against the stored interface of its major
# version, abi/<soname>. Run with cmake -P, MODE:
#   symbols  compares the exported symbols, mangled and versioned, with
#            SYMBOLS (with NM), and shows a difference demangled (with CXXFILT);
#            fails on a symbol of RELEASED's (a stored description) that is not
#            exported with the version it records, on one added to a node of
#            RELEASED's, which a release fixed, on a new export that changes a
#            released class's vtable, and on a node that does not inherit the
#            one before (READELF);
#   vtables  compares the words of each vtable of VTABLES that the loader fills
#            in (its relocations, read with READELF, of WORD bytes) with VTABLES;
#            a new class's vtable is an addition;
#   exports  fails on a symbol that the objects listed in OBJECTS (a file of
#            $<TARGET_OBJECTS:catalogue_objects>, one a line) define with
#            default visibility, and that the library does not export;
#   compare  compares types, functions and vtables declared in HEADERS with
#            BASELINE, this compiler's in this abidiff's format (with READELF
#            and ABIDIFF, with the SUPPRESSIONS of what is compatible, ignoring
#            the architecture's name if OTHER_ARCHITECTURE), and judges the
#            result with JUDGE (run by PYTHON); it reads the debug information,
#            which DEBUG_INFO_EXPECTED requires, and without which it is
#            skipped, or fails if EVERY_TEST_MUST_RUN;
#   write    stores them all (with ABIDW) for a new major version, never over an old
#            one, and the headers of BUILD_HEADERS in RELEASED_HEADERS; a second
#            compiler's tree adds its description to the same symbols.
#   release  stores, for a later release of the major version (VERSION), its
#            symbols, vtables' words, headers and the program of its headers
#            (PROGRAM.cpp, with its output PROGRAM.txt) in ABI_DIR/releases/<VERSION>/,
#            never over a stored one, with their digests.
# Each stored release of MAJOR under ABI_DIR (abi_releases.cmake) is compared
# with too: its symbols and their versions, its vtables' words.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/abi_releases.cmake)

# The directories of the releases of MAJOR after its first, each stored by
# abi-release.
function(later_releases out)
    set(directories)
    if(ABI_DIR)
        stored_releases(releases ${ABI_DIR} ${MAJOR})
        list(POP_FRONT releases)
        foreach(release IN LISTS releases)
            string(REGEX REPLACE "^([^|]+)[|].*" "\\1" version "${release}")
            list(APPEND directories ${ABI_DIR}/releases/${version})
        endforeach()
    endif()
    set(${out} ${directories} PARENT_SCOPE)
endfunction()

# The lines of the file <name> of each later release, after those of <first>.
function(stored_lines out first name)
    file(STRINGS ${first} lines)
    later_releases(directories)
    foreach(directory IN LISTS directories)
        if(EXISTS ${directory}/${name})
            file(STRINGS ${directory}/${name} more)
            list(APPEND lines ${more})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES lines)
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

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

# The word at address <at> of the library as the file holds it, in hexadecimal,
# from the sections that vtable_words read.
function(stored_word out at)
    foreach(section IN LISTS sections)
        string(REGEX REPLACE ".* ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+)$" "\\1;\\2;\\3" place "${section}")
        list(GET place 0 address)
        list(GET place 1 offset)
        list(GET place 2 size)
        math(EXPR start "0x${address}")
        math(EXPR end "0x${address} + 0x${size}")
        if(start GREATER 0 AND at GREATER_EQUAL start AND at LESS end)
            math(EXPR position "0x${offset} + ${at} - ${start}")
            file(READ ${LIBRARY} bytes OFFSET ${position} LIMIT ${WORD} HEX)
            if(NOT big_endian)
                string(REGEX MATCHALL ".." bytes "${bytes}")
                list(REVERSE bytes)
                list(JOIN bytes "" bytes)
            endif()
            set(${out} ${bytes} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no section of ${LIBRARY} holds the address ${at}")
endfunction()

# Each exported vtable's words that the loader fills in, as "<vtable> <word>
# <symbol>", sorted: the typeinfo, then the virtual functions in their slots.
function(vtable_words out)
    execute_process(COMMAND ${NM} -DS --defined-only ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE listing)
    string(REGEX MATCHALL "[0-9a-f]+ [0-9a-f]+ [A-Za-z] _ZTV[^@\n]*" vtables "${listing}")
    execute_process(COMMAND ${READELF} -rW ${LIBRARY}
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE relocations)
    # The columns are Offset, Info, Type, then, where a relocation names a
    # symbol, its value and name; the addend follows where the heading names
    # an Addend column (RELA: "+ <addend>" after a name, or alone), and is
    # otherwise the word that the loader adjusts, in the file (REL: mips64el,
    # whose lines name a second and a third type on lines of their own).
    set(explicit_addend OFF)
    if(relocations MATCHES "\n *Offset +Info +Type +Sym[^\n]*Name \\+ Addend")
        set(explicit_addend ON)
    endif()
    string(REGEX MATCHALL "\n[0-9a-f]+ +[0-9a-f]+ +[A-Za-z0-9_]+[^\n]*" relocations "${relocations}")
    if(NOT explicit_addend)
        # Where each word lies in the file: the sections' addresses and offsets.
        execute_process(COMMAND ${READELF} -hSW ${LIBRARY}
            COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE sections)
        set(big_endian OFF)
        if(sections MATCHES "Data: +[^\n]*big endian")
            set(big_endian ON)
        endif()
        string(REGEX MATCHALL " [.][^ ]+ +[A-Z_]+ +[0-9a-f]+ [0-9a-f]+ [0-9a-f]+" sections "${sections}")
    endif()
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
                if(count GREATER_EQUAL 5)
                    list(GET fields 4 target)
                    string(REGEX REPLACE "@.*" "" target "${target}")
                else()
                    if(explicit_addend)
                        list(GET fields -1 addend)
                    else()
                        stored_word(addend ${at})
                    endif()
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

# Of the symbols given, those that change a class that a release fixed (one
# that has a vtable in VTABLES): a function in a slot of its vtable or of a
# vtable derived from it, its thunks, its VTT and construction vtables. Each is
# a break, not an addition for a new node.
function(vtable_breaks out)
    get_filename_component(vtables_name ${VTABLES} NAME)
    stored_lines(stored_words ${VTABLES} ${vtables_name})
    set(classes)
    foreach(word IN LISTS stored_words)
        if(word MATCHES "^_ZTV([0-9]+[A-Za-z0-9_]+) ")
            list(APPEND classes ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES classes)
    vtable_words(built_words)
    string(REPLACE "\n" ";" built_words "${built_words}")
    set(breaks)
    foreach(symbol IN LISTS ARGN)
        string(REGEX REPLACE "@.*" "" name "${symbol}")
        foreach(class IN LISTS classes)
            set(slots ${built_words})
            list(FILTER slots INCLUDE REGEX "^_ZTV${class} [0-9]+ ${name}$")
            if(slots OR name MATCHES "^_ZT[TChv].*${class}")
                list(APPEND breaks "${symbol}")
                break()
            endif()
        endforeach()
    endforeach()
    set(${out} "${breaks}" PARENT_SCOPE)
endfunction()

set(vtable_break_advice "A virtual function added to a class of a release, or a new base, changes "
    "its vtable, which classes derived in users' code carry as they were built: a break, "
    "which no new version node makes compatible. Revert it, or make it in a new major "
    "version (docs/binary-compatibility.md).")

# A library named for another SONAME than the major version's (another tree's,
# found by that name) is a SONAME change.
if(NOT EXISTS ${LIBRARY})
    string(REGEX REPLACE ".*/" "" name "${LIBRARY}")
    message(FATAL_ERROR "${LIBRARY} does not exist: the library's SONAME is no longer "
        "${name}, that of the major version that project(VERSION) gives. A SONAME names "
        "the binary interface, and only a new major version changes it (SOVERSION is the "
        "major version, docs/binary-compatibility.md).")
endif()

if(MODE STREQUAL "symbols")
    exported_symbols(built)
    # The symbols that each node was released with are those of the stored
    # description, which is written once for the major version: each stays
    # exported with its version, and an export added later to one of those
    # nodes fails, naming the node it needs.
    if(NOT EXISTS "${RELEASED}")
        message(FATAL_ERROR "abi/ holds no description beside ${SYMBOLS}, which records the "
            "versions that the release gave its symbols: abi-baseline writes both")
    endif()
    file(STRINGS ${RELEASED} released REGEX "<elf-symbol name='[^']+'( size='[0-9]+')? version='")
    list(TRANSFORM released REPLACE
        ".*<elf-symbol name='([^']+)'( size='[0-9]+')? version='([^']+)' is-default-version='yes'.*"
        "\\1@@\\3")
    list(TRANSFORM released REPLACE ".*<elf-symbol name='([^']+)'( size='[0-9]+')? version='([^']+)'.*"
        "\\1@\\3")
    # Each later release's symbols, with the versions it gave them.
    later_releases(directories)
    get_filename_component(symbols_name ${SYMBOLS} NAME)
    foreach(directory IN LISTS directories)
        file(STRINGS ${directory}/${symbols_name} more)
        list(APPEND released ${more})
    endforeach()
    list(REMOVE_DUPLICATES released)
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
    set(gone)
    foreach(symbol IN LISTS released)
        if(NOT symbol IN_LIST built_list)
            list(APPEND gone "${symbol}")
        endif()
    endforeach()
    if(gone)
        fail_on_symbols("${gone}" released
            "these symbols of a release are no longer exported with the version it gave them"
            "Programs built against that release fail to load (\"version ... not found\", "
            "or a missing symbol): a break, whatever ${SYMBOLS} says. Revert the change, or "
            "make it in a new major version (docs/binary-compatibility.md).")
    endif()
    # Any symbol that the release did not have, whether or not the editable
    # list names it, may change a released vtable.
    set(added ${built_list})
    list(REMOVE_ITEM added ${released} "")
    vtable_breaks(breaks ${added})
    if(breaks)
        fail_on_symbols("${breaks}" breaks
            "these new exports change the vtable of a class that a release fixed"
            ${vtable_break_advice})
    endif()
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
    # The vtables of a release keep their words; a new class's vtable is an
    # addition, which abi.symbols has listed with the class's other symbols.
    vtable_words(built)
    # The words of every stored release's vtables: 1.0's, and a class's that a
    # later release added.
    get_filename_component(vtables_name ${VTABLES} NAME)
    stored_lines(stored_words ${VTABLES} ${vtables_name})
    list(SORT stored_words)
    list(JOIN stored_words "\n" stored_text)
    file(WRITE ${LIBRARY}.released-vtables "${stored_text}\n")
    set(released_vtables ${stored_words})
    list(TRANSFORM released_vtables REPLACE " .*" "")
    list(REMOVE_DUPLICATES released_vtables)
    string(REPLACE "\n" ";" built_words "${built}")
    set(kept)
    set(new_vtables)
    foreach(word IN LISTS built_words)
        string(REGEX REPLACE " .*" "" vtable "${word}")
        if(vtable IN_LIST released_vtables)
            string(APPEND kept "${word}\n")
        elseif(word)
            list(APPEND new_vtables ${vtable})
        endif()
    endforeach()
    if(new_vtables)
        list(REMOVE_DUPLICATES new_vtables)
        message(STATUS "new vtables, additions: ${new_vtables}")
    endif()
    # Each word that differs: a slot added (a word the release's vtable did not
    # have), one that points elsewhere, or one gone.
    string(REPLACE "\n" ";" kept_words "${kept}")
    set(differences)
    list(REMOVE_ITEM kept_words "")
    foreach(word IN LISTS kept_words stored_words)
        string(REGEX MATCH "^[^ ]+ [0-9]+ " slot "${word}")
        set(in_kept ${kept_words})
        set(in_stored ${stored_words})
        list(FILTER in_kept INCLUDE REGEX "^${slot}")
        list(FILTER in_stored INCLUDE REGEX "^${slot}")
        if(NOT in_stored)
            list(APPEND differences "a slot added (a virtual function, even at the end, which "
                "classes derived in users' code lack): ${word}")
        elseif(NOT in_kept)
            list(APPEND differences "a slot gone: ${word}")
        elseif(NOT in_kept STREQUAL in_stored)
            list(APPEND differences "a slot that points elsewhere (another function, or "
                "__cxa_pure_virtual for a pure one): ${in_stored}, now ${in_kept}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES differences)
    list(JOIN differences "\n    " differences)
    fail_unless_stored("${kept}" ${LIBRARY}.released-vtables vtables
        "the words of a released class's vtable differ from those that the stored releases "
        "hold, ${LIBRARY}.released-vtables (each line: a vtable, "
        "the word, what the loader puts there\; word 1 is the typeinfo, the virtual "
        "functions follow):\n    ${differences}\nEach breaks programs built against 1.0, and needs "
        "a new major version (docs/binary-compatibility.md). The built list is ${LIBRARY}.vtables.")
elseif(MODE STREQUAL "exports")
    # What the objects define with default visibility, less the standard
    # library's instantiations, which the version script keeps local on purpose.
    file(STRINGS ${OBJECTS} objects)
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
        message(FATAL_ERROR "${OBJECTS} lists no object file")
    elseif(local)
        list(SORT local)
        vtable_breaks(breaks ${local})
        if(breaks)
            fail_on_symbols("${breaks}" breaks
                "the sources export these, and they change the vtable of a class that a release fixed"
                ${vtable_break_advice})
        endif()
        fail_on_symbols("${local}" local "the sources export these, and the library keeps them local"
            "cmake/catalogue_model.map names every export: list them in it, in a node "
            "newer than the released ones (docs/binary-compatibility.md).")
    endif()
elseif(MODE STREQUAL "compare")
    if(NOT EXISTS ${BASELINE} AND EVERY_TEST_MUST_RUN)
        message(FATAL_ERROR "no description ${BASELINE} in this abidiff's format, and "
            "CATALOGUE_REQUIRE_TEST_TOOLS asks every test to run: the abi-baseline target of "
            "this tree writes it for a new major version")
    elseif(NOT EXISTS ${BASELINE})
        message("ABI test skipped: no description ${BASELINE} in this abidiff's format; the "
            "abi-baseline target of this tree writes it for a new major version")
        return()
    endif()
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
    # libabigail 3 takes every type of a description written with --short-locs to
    # lie outside the headers, and filters every change out: its description
    # holds the headers' types alone (abidw's --drop-private-types), so the
    # library is compared with it whole.
    file(STRINGS ${BASELINE} corpus LIMIT_COUNT 1 REGEX "<abi-corpus version='")
    string(REGEX REPLACE ".*version='([0-9]+).*" "\\1" corpus_major "${corpus}")
    set(options)
    if(corpus_major LESS 3)
        set(options --headers-dir1 ${HEADERS} --headers-dir2 ${HEADERS})
    endif()
    if(OTHER_ARCHITECTURE)
        list(APPEND options --no-architecture)
    endif()
    # abi.suppr says what is compatible; abi_judge.py judges the rest, naming it.
    # Each later release is compared so too, with the description that its
    # release wrote with this compiler in this abidiff's format, where it did.
    get_filename_component(description_name ${BASELINE} NAME)
    set(descriptions "${MAJOR}.0|${BASELINE}")
    later_releases(directories)
    foreach(directory IN LISTS directories)
        get_filename_component(version ${directory} NAME)
        if(EXISTS ${directory}/${description_name})
            list(APPEND descriptions "${version}|${directory}/${description_name}")
        else()
            message("${version} stored no ${description_name}, in this compiler's and this "
                "abidiff's format: its symbols, vtables and layout are compared, not its types")
        endif()
    endforeach()
    foreach(description IN LISTS descriptions)
        string(REGEX REPLACE "[|].*" "" version "${description}")
        string(REGEX REPLACE ".*[|]" "" description "${description}")
        message("compared with ${description}:")
        # The verdict names the release that programs were built on.
        set(ENV{ABI_RELEASE} ${version})
        execute_process(COMMAND ${PYTHON} ${JUDGE} compare ${ABIDIFF} --suppressions ${SUPPRESSIONS}
            ${options} ${description} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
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
    if(NOT EXISTS ${VTABLES})
        vtable_words(words)
        file(WRITE ${VTABLES} "${words}")
    endif()
    execute_process(COMMAND ${ABIDW} --headers-dir ${HEADERS} --drop-private-types
        --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash
        --out-file ${BASELINE} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
    # The headers that the release installs, which old_program.released_headers
    # is built on; the first tree of the major version writes them.
    if(NOT EXISTS ${RELEASED_HEADERS})
        file(GLOB headers ${BUILD_HEADERS}/*.h)
        file(COPY ${headers} DESTINATION ${RELEASED_HEADERS})
    endif()
    # Their digests, which abi.releases holds them to.
    stored_releases(releases ${ABI_DIR} ${MAJOR})
    list(GET releases 0 first)
    string(REPLACE "|" ";" first "${first}")
    list(GET first 1 glob)
    list(GET first 2 digests)
    release_digests(text ${ABI_DIR} ${glob} ${digests})
    file(WRITE ${digests} "${text}")
elseif(MODE STREQUAL "release")
    # The first release of a major version is stored by abi-baseline.
    if(VERSION MATCHES "^[0-9]+\\.0\\.0$")
        message(STATUS "${VERSION} is the first release of its major version, whose stored "
            "interface abi-baseline wrote: nothing more to store")
        return()
    endif()
    set(directory ${ABI_DIR}/releases/${VERSION})
    get_filename_component(description_name ${BASELINE} NAME)
    set(description ${directory}/${description_name})
    # The description of the build's types, by this compiler in its abidw's
    # format, where it has the debug information: the release's first tree
    # stores the rest, a tree of the other compiler adds its own.
    set(describe OFF)
    if(ABIDW)
        execute_process(COMMAND ${READELF} -S ${LIBRARY} OUTPUT_VARIABLE sections)
        if(sections MATCHES "\\.debug_info")
            set(describe ON)
        endif()
    endif()
    if(EXISTS ${directory} AND (NOT describe OR EXISTS ${description}))
        message(FATAL_ERROR "${directory} is the stored interface of ${VERSION}, which its "
            "release wrote, and stays as it is")
    endif()
    set(stored OFF)
    if(EXISTS ${directory})
        set(stored ON)
    endif()
    if(describe)
        file(MAKE_DIRECTORY ${directory})
        execute_process(COMMAND ${ABIDW} --headers-dir ${HEADERS} --drop-private-types
            --no-corpus-path --no-comp-dir-path --short-locs --type-id-style hash
            --out-file ${description} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(stored)
        release_digests(text ${ABI_DIR} ${directory} ${directory}.sha256)
        file(WRITE ${directory}.sha256 "${text}")
        message(STATUS "added ${description_name} to the stored interface of ${VERSION}")
        return()
    endif()
    get_filename_component(symbols_name ${SYMBOLS} NAME)
    get_filename_component(vtables_name ${VTABLES} NAME)
    exported_symbols(built)
    file(WRITE ${directory}/${symbols_name} "${built}")
    vtable_words(words)
    file(WRITE ${directory}/${vtables_name} "${words}")
    file(GLOB headers ${BUILD_HEADERS}/*.h)
    file(COPY ${headers} DESTINATION ${directory}/include/catalogue)
    # The program of its headers, and what it writes, which the checks build on
    # them and run on each later library.
    configure_file(${PROGRAM}.cpp ${directory}/program.cpp COPYONLY)
    configure_file(${PROGRAM}.txt ${directory}/program.txt COPYONLY)
    configure_file(${PROGRAM}.txt.license ${directory}/program.txt.license COPYONLY)
    release_digests(text ${ABI_DIR} ${directory} ${directory}.sha256)
    file(WRITE ${directory}.sha256 "${text}")
    message(STATUS "stored the interface of ${VERSION} in ${directory}")
endif()
