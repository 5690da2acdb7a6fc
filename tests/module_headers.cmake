# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless MODULE, the module's interface unit, includes
# each of HEADERS (the classes' headers, by name, in HEADER_DIR) and exports
# each class, each enumeration that they declare, and the output operators.
file(STRINGS ${MODULE} included REGEX "^#include <catalogue/[A-Za-z]+\\.h>$")
list(TRANSFORM included REPLACE "^#include <catalogue/([A-Za-z]+)\\.h>$" "\\1")
file(STRINGS ${MODULE} exported REGEX "^export using ::[A-Za-z<]+;$")
list(TRANSFORM exported REPLACE "^export using ::([A-Za-z<]+);$" "\\1")
set(headers ${HEADERS})
list(SORT headers)
list(SORT included)
set(names ${headers} operator<<)
foreach(header IN LISTS headers)
    file(STRINGS ${HEADER_DIR}/${header}.h enumerations REGEX "^enum class [A-Za-z]+")
    list(TRANSFORM enumerations REPLACE "^enum class ([A-Za-z]+).*" "\\1")
    list(APPEND names ${enumerations})
endforeach()
set(missing ${names})
list(REMOVE_ITEM missing ${exported})
if(NOT included STREQUAL headers OR missing)
    message(FATAL_ERROR "${MODULE} includes ${included} and does not export ${missing}; "
        "the headers are ${headers}, which declare ${names}: a program that imports the "
        "module uses each of them, and stops compiling without it")
endif()
