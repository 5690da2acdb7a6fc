# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# The examples that use the headers, each <name>.cpp writing <name>.txt: the
# tests build and run them in this tree, in the outside projects and with
# Meson. (import.cpp and import_std.cpp use the module, where it is built.)
set(CATALOGUE_EXAMPLES listing own_kind)
