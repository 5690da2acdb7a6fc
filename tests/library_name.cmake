# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless OBJDUMP -p shows LIBRARY named for the major
# version MAJOR (the SONAME libcatalogue_model.so.<major>, or the DLL
# libcatalogue_model-<major>.dll with the interface in its exports table's
# "[n] name" lines), exporting nothing of the standard library.
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} RESULT_VARIABLE status OUTPUT_VARIABLE dump
    ERROR_VARIABLE dump)
set(advice "A SONAME names the binary interface, and only a new major version changes "
    "it: SOVERSION is the major version of project(VERSION) (docs/binary-compatibility.md).")
string(CONCAT advice ${advice})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${LIBRARY} failed: ${dump}")
elseif(dump MATCHES "SONAME +([^\n]+)\n")
    if(NOT CMAKE_MATCH_1 STREQUAL "libcatalogue_model.so.${MAJOR}")
        message(FATAL_ERROR "the SONAME is ${CMAKE_MATCH_1}, not libcatalogue_model.so.${MAJOR}. "
            "${advice}")
    endif()
elseif(dump MATCHES "\nName[ \t]+[0-9a-f]+ ([^\n]+\\.dll)\n")
    if(NOT CMAKE_MATCH_1 STREQUAL "libcatalogue_model-${MAJOR}.dll")
        message(FATAL_ERROR "the DLL is named ${CMAKE_MATCH_1}, not libcatalogue_model-${MAJOR}.dll. "
            "${advice}")
    elseif(NOT dump MATCHES "\\] _ZN4Date8set_jourERKi\n")
        message(FATAL_ERROR "${LIBRARY} does not export Date::set_jour (_ZN4Date8set_jourERKi)")
    endif()
else()
    message(FATAL_ERROR "${LIBRARY} has neither a SONAME nor a DLL's name:\n${dump}")
endif()
if(dump MATCHES "\\] (_ZN?K?S[tabsiod]|_ZNK?9__gnu_cxx)[^\n]*")
    message(FATAL_ERROR "${LIBRARY} exports the standard library's ${CMAKE_MATCH_0}")
endif()
