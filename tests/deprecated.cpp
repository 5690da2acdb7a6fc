// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// What the export header marks deprecated warns where it is used, with every
// compiler that builds the model: each use below warns once, and nothing else.
#include <catalogue/catalogue_export.h>

CATALOGUE_DEPRECATED int oldCount();
CATALOGUE_DEPRECATED_EXPORT int oldExportedCount();
CATALOGUE_DEPRECATED_NO_EXPORT int oldLocalCount();

int counts()
{
    return oldCount() + oldExportedCount() + oldLocalCount();
}
