// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Names each row of a parameterised test after the row's own name field, so
// that a failure says which case broke.
#pragma once

#include <string>

#include <gtest/gtest.h>

struct CaseName
{
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};
