// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Another package's Date.h, earlier on the consumer's include path than the
// catalogue's headers: the consumer must never reach it.
#error "another package's Date.h"
