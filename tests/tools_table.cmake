# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Run with cmake -P: fails unless the table of DOCUMENT, whose rows begin
# "| `<program>` (`<package>`) |", names the tools of LIST and their packages.
file(STRINGS ${LIST} listed REGEX "^[^#]")
file(STRINGS ${DOCUMENT} rows REGEX "^\\| `[^`]+` \\(`[^`]+`\\) \\|")
list(TRANSFORM rows REPLACE "^\\| `([^`]+)` \\(`([^`]+)`\\) \\|.*" "\\1 \\2")
list(SORT listed)
list(SORT rows)
if(NOT rows STREQUAL listed)
    string(REPLACE ";" "\n  " listed "${listed}")
    string(REPLACE ";" "\n  " rows "${rows}")
    message(FATAL_ERROR "${DOCUMENT}'s table of tools names:\n  ${rows}\nand ${LIST} lists:\n  ${listed}")
endif()
