// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include "Date.h"

#include <ostream>

namespace {
constexpr int lastDay = 31;
constexpr int lastMonth = 12;
} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): day, month, year is the interface's order
Date::Date(int j, int m, int a) : jour(j), mois(m), annee(a)
{
}

Date::~Date() = default;

void Date::set_jour(const int& j)
{
    // Deliberately independent of the month and year: any month accepts 31.
    if (j > 0 && j <= lastDay) {
        jour = j;
    }
}

void Date::set_mois(const int& m)
{
    if (m > 0 && m <= lastMonth) {
        mois = m;
    }
}

void Date::set_annee(const int& a)
{
    if (a > 0) {
        annee = a;
    }
}

std::ostream& operator<<(std::ostream& stream, const Date& d)
{
    return stream << d.jour << '/' << d.mois << '/' << d.annee;
}
