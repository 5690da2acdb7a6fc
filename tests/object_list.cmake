# SPDX-FileCopyrightText: 2026 The catalogue contributors
# SPDX-License-Identifier: MIT

# Writes the paths of the model's object files, as CMake names them
# ($<TARGET_OBJECTS:catalogue_objects>), one a line, to
# catalogue_objects/<configuration>.txt in the build tree, for the abi.*exports
# test. Included by the tests, and, in a tree built without them (the other
# variant's), as CMAKE_PROJECT_catalogue_INCLUDE.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/catalogue_objects/$<CONFIG>.txt
    CONTENT "$<JOIN:$<TARGET_OBJECTS:catalogue_objects>,\n>\n")
