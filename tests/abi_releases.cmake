# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# The stored releases of a major version, each written once by its release and
# never edited: the first release's interface, ABI_DIR/libcatalogue_model.so.<major>.*
# (abi-baseline) but the editable symbol list, and each later release's,
# ABI_DIR/releases/<version>/ (abi-release). Each has its files' digests beside it, <stored>.sha256.
#
# Run with cmake -P (ABI_DIR, MAJOR, SOURCE_DIR, GIT): fails on a stored release
# of MAJOR whose files differ from their digests (a file edited, added or gone),
# and, where GIT finds its tag v<version> in SOURCE_DIR, from what the tag holds.
# Included, it gives the functions that write them.
cmake_policy(VERSION 3.25)

# The stored releases of <major>: "<version>|<files' glob>|<digests>" each.
function(stored_releases out abi_dir major)
    set(releases "${major}.0.0|${abi_dir}/libcatalogue_model.so.${major}.*|${abi_dir}/libcatalogue_model.so.${major}.sha256")
    file(GLOB versions RELATIVE ${abi_dir}/releases LIST_DIRECTORIES true ${abi_dir}/releases/${major}.*)
    foreach(version IN LISTS versions)
        if(IS_DIRECTORY ${abi_dir}/releases/${version})
            list(APPEND releases "${version}|${abi_dir}/releases/${version}/*|${abi_dir}/releases/${version}.sha256")
        endif()
    endforeach()
    set(${out} "${releases}" PARENT_SCOPE)
endfunction()

# The digests of the files that <glob> names, those of directories included,
# but the digests' own file and the editable list of the major version's
# exports, abi/<soname>.symbols, to which each addition adds its lines (each
# release stores its own list): "<sha256>  <path under abi_dir>" a line, sorted by
# path, after a heading.
function(release_digests out abi_dir glob digests)
    file(GLOB tops LIST_DIRECTORIES true ${glob})
    set(files)
    foreach(top IN LISTS tops)
        if(IS_DIRECTORY ${top})
            file(GLOB_RECURSE inside ${top}/*)
            list(APPEND files ${inside})
        else()
            get_filename_component(directory ${top} DIRECTORY)
            get_filename_component(name ${top} NAME)
            if(NOT top STREQUAL digests AND NOT (directory STREQUAL abi_dir
                    AND name MATCHES "^libcatalogue_model\\.so\\.[0-9]+\\.symbols$"))
                list(APPEND files ${top})
            endif()
        endif()
    endforeach()
    set(lines)
    foreach(file IN LISTS files)
        file(SHA256 ${file} sum)
        file(RELATIVE_PATH name ${abi_dir} ${file})
        list(APPEND lines "${name}|${sum}")
    endforeach()
    list(SORT lines COMPARE STRING)
    list(TRANSFORM lines REPLACE "^(.*)[|](.*)$" "\\2  \\1")
    list(JOIN lines "\n" lines)
    # The heading's tags, split so as to be no tags of this file.
    string(CONCAT text "# SPDX" "-FileCopyrightText: 2026 The catalogue contributors\n"
        "# SPDX" "-License-Identifier: MIT\n"
        "# The digests of a release's stored interface, written by the release.\n${lines}\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    return()
endif()

stored_releases(releases ${ABI_DIR} ${MAJOR})
set(checked)
set(problems)
foreach(release IN LISTS releases)
    string(REPLACE "|" ";" release "${release}")
    list(GET release 0 version)
    list(GET release 1 glob)
    list(GET release 2 digests)
    file(GLOB present ${glob})
    if(NOT present)
        continue()
    endif()
    list(APPEND checked ${version})
    release_digests(now ${ABI_DIR} ${glob} ${digests})
    if(NOT EXISTS ${digests})
        list(APPEND problems "${version}: no digests ${digests}, which its release writes")
    else()
        file(READ ${digests} recorded)
        if(NOT now STREQUAL recorded)
            # The digests as they are now, beside the test, and the lines that differ.
            set(written ${CMAKE_CURRENT_BINARY_DIR}/${version}.sha256)
            file(WRITE ${written} "${now}")
            execute_process(COMMAND diff -u --label ${digests} --label now ${digests} ${written}
                OUTPUT_VARIABLE lines ERROR_QUIET)
            string(REGEX REPLACE "\n$" "" lines "${lines}")
            string(REPLACE "\n" "\n  " lines "  ${lines}")
            list(APPEND problems "${version}: its files differ from the digests that its release "
                "recorded (lines with + are the files as they are now):\n${lines}\n")
        endif()
    endif()
    # Where the sources are a clone with the release's tag, what the tag holds.
    if(GIT AND EXISTS ${SOURCE_DIR}/.git)
        execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse -q --verify "refs/tags/v${version}"
            RESULT_VARIABLE untagged OUTPUT_QUIET ERROR_QUIET)
        if(NOT untagged)
            file(GLOB stored RELATIVE ${SOURCE_DIR} ${glob})
            list(FILTER stored EXCLUDE REGEX "^abi/libcatalogue_model\\.so\\.[0-9]+\\.symbols$")
            execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} diff --stat "v${version}" --
                    ${stored} OUTPUT_VARIABLE changed ERROR_VARIABLE error)
            if(changed OR error)
                string(REPLACE "\n" "\n  " changed "  ${changed}${error}")
                list(APPEND problems "${version}: its files differ from what the tag v${version} "
                    "holds:\n${changed}\n")
            endif()
        endif()
    endif()
endforeach()
if(problems)
    list(JOIN problems "" problems)
    message(FATAL_ERROR "${problems}\nA release's stored interface is what programs built "
        "against it compiled in and linked to: it is written once, by the release, and never "
        "edited. Restore it (git checkout v<version> -- <files>), and make a change in the "
        "sources, which the checks compare with every stored release "
        "(docs/binary-compatibility.md).")
endif()
message(STATUS "the stored releases of ${MAJOR}, as their releases wrote them: ${checked}")
