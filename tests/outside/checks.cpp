// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Compiled into every outside program: how a user's code reaches the model.

// Only the parent of catalogue/ is on the include path, never catalogue/ itself.
#if __has_include(<Livre.h>)
#error "the model's headers are reachable by their bare names"
#endif

// The model asks for C++17 of whatever links it, whatever the project asks for.
static_assert(__cplusplus >= 201703L, "the model's C++17 did not reach its user");
