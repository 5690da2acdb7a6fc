// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// The text that an object of the model writes to a stream, so that tests can
// compare whole record lines.
#pragma once

#include <sstream>
#include <string>

template <typename Value> std::string text(const Value& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
