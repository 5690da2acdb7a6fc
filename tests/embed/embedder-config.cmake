# SPDX-FileCopyrightText: The catalogue contributors
# SPDX-License-Identifier: MIT

include(CMakeFindDependencyMacro)
find_dependency(catalogue 1.0)
include("${CMAKE_CURRENT_LIST_DIR}/embedder-targets.cmake")
