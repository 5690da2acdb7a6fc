# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless each fenced block of DOCUMENT that a line
# ending in "`debian/<file>`:" leads in to holds DIR/<file> whole.
file(READ ${DOCUMENT} text)
string(REGEX MATCHALL "`debian/[^`\n]+`:\n\n```[^\n]*\n" leads "${text}")
set(wrong)
foreach(lead IN LISTS leads)
    string(REGEX REPLACE "^`debian/([^`]+)`.*" "\\1" name "${lead}")
    string(FIND "${text}" "${lead}" at)
    string(LENGTH "${lead}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "\n```\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" 0 ${end} block)
    file(READ ${DIR}/${name} quoted)
    if(NOT block STREQUAL quoted)
        list(APPEND wrong ${name})
    endif()
endforeach()
if(wrong)
    message(FATAL_ERROR "${DOCUMENT} quotes these files of ${DIR} otherwise than they are: ${wrong}")
elseif(NOT leads)
    message(FATAL_ERROR "${DOCUMENT} quotes no file of ${DIR}")
endif()
