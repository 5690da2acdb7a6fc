# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

# Installs the build trees TREES, in that order, into a new PREFIX, only
# COMPONENT if given, in configuration CONFIG; then, if FILES is given, fails
# unless PREFIX holds exactly those files. Run with cmake -P. Whatever the
# environment says, it installs into PREFIX, and each tree's install manifest
# is left as it was.

unset(ENV{DESTDIR})
file(REMOVE_RECURSE ${PREFIX})
set(manifest install_manifest.txt)
if(COMPONENT)
    set(component --component ${COMPONENT})
    set(manifest install_manifest_${COMPONENT}.txt)
endif()
foreach(tree IN LISTS TREES)
    set(kept FALSE)
    if(EXISTS ${tree}/${manifest})
        file(READ ${tree}/${manifest} kept_manifest)
        set(kept TRUE)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${tree} --prefix ${PREFIX}
        --config "${CONFIG}" ${component} RESULT_VARIABLE status OUTPUT_QUIET)
    file(REMOVE ${tree}/${manifest})
    if(kept)
        file(WRITE ${tree}/${manifest} "${kept_manifest}")
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake --install ${tree} ${component} failed (${status})")
    endif()
endforeach()

if(DEFINED FILES)
    file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
    list(SORT installed)
    list(SORT FILES)
    if(NOT installed STREQUAL FILES)
        string(REPLACE ";" "\n  " installed "${installed}")
        string(REPLACE ";" "\n  " FILES "${FILES}")
        message(FATAL_ERROR "${PREFIX} holds:\n  ${installed}\ninstead of:\n  ${FILES}")
    endif()
endif()
