// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Built into a shared object (a plugin): the model's objects must be
// position-independent to link into one.
#include <catalogue/Date.h>
#include <catalogue/Livre.h>

#include <sstream>
#include <string>

// NOLINTNEXTLINE(misc-use-internal-linkage): the plugin's entry point, which a host looks up
std::string plugin_record_line()
{
    const Livre book(nullptr, "Plugin", Date(1, 1, 2000), TypeLivre::BD, 1);
    std::ostringstream out;
    out << book;
    return out.str();
}
