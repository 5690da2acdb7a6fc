# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Installs the build trees TREES, in that order, into a new PREFIX (COMPONENT
# only, if given) in configuration CONFIG, ignoring DESTDIR and keeping each
# tree's manifest; fails unless PREFIX then holds FILES, if given. Run with cmake -P.
unset(ENV{DESTDIR})
file(REMOVE_RECURSE ${PREFIX})
set(manifest install_manifest.txt)
if(COMPONENT)
    set(component --component ${COMPONENT})
    set(manifest install_manifest_${COMPONENT}.txt)
endif()
foreach(tree IN LISTS TREES)
    set(kept "")
    if(EXISTS ${tree}/${manifest})
        file(READ ${tree}/${manifest} kept)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${tree} --prefix ${PREFIX}
        --config "${CONFIG}" ${component} RESULT_VARIABLE status OUTPUT_QUIET)
    file(REMOVE ${tree}/${manifest})
    if(NOT kept STREQUAL "")
        file(WRITE ${tree}/${manifest} "${kept}")
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install ${tree} ${component} failed (${status})")
    endif()
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT FILES)
if(DEFINED FILES AND NOT installed STREQUAL FILES)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " FILES "${FILES}")
    message(FATAL_ERROR "${PREFIX} holds:\n  ${installed}\ninstead of:\n  ${FILES}")
endif()
