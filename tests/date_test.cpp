// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include <catalogue/Date.h>

#include "case_name.h"
#include "text.h"

#include <climits>
#include <ostream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// Each setter is applied to Date(5, 6, 7); an ignored value leaves the date as it was.
struct SetterCase
{
    // Becomes the last part of the test's name through CaseName, so it must be unique among the
    // rows and hold only letters, digits or underscores.
    const char* name;
    // A member pointer lets one test body drive all three setters, which must therefore share this
    // exact signature.
    void (Date::*setter)(const int&);
    int value;
    const char* expected;
};

// Shown by the test runner in place of the row's bytes.
void PrintTo(const SetterCase& row, std::ostream* out)
{
    *out << row.name;
}

// The rows sit on both sides of each bound: 0 and 1, 31 and 32 for days, 12 and 13 for months.
// Years have no upper bound, so INT_MAX is stored.
const SetterCase setterCases[] = {
    {"DayZeroIgnored", &Date::set_jour, 0, "5/6/7"},
    {"DayNegativeIgnored", &Date::set_jour, -1, "5/6/7"},
    {"DayOneStored", &Date::set_jour, 1, "1/6/7"},
    {"DayThirtyOneStored", &Date::set_jour, 31, "31/6/7"},
    {"DayThirtyTwoIgnored", &Date::set_jour, 32, "5/6/7"},
    {"MonthZeroIgnored", &Date::set_mois, 0, "5/6/7"},
    {"MonthOneStored", &Date::set_mois, 1, "5/1/7"},
    {"MonthTwelveStored", &Date::set_mois, 12, "5/12/7"},
    {"MonthThirteenIgnored", &Date::set_mois, 13, "5/6/7"},
    {"YearZeroIgnored", &Date::set_annee, 0, "5/6/7"},
    {"YearNegativeIgnored", &Date::set_annee, -1, "5/6/7"},
    {"YearMinimumIgnored", &Date::set_annee, INT_MIN, "5/6/7"},
    {"YearOneStored", &Date::set_annee, 1, "5/6/1"},
    {"YearMaximumStored", &Date::set_annee, INT_MAX, "5/6/2147483647"},
};

class DateSetter : public testing::TestWithParam<SetterCase>
{
};

TEST_P(DateSetter, StoresAcceptedValuesAndIgnoresOthers)
{
    const SetterCase& row = GetParam();
    // NOLINTNEXTLINE(misc-const-correctness): the setter, called through a member pointer, changes it
    Date date(5, 6, 7);
    (date.*row.setter)(row.value);
    // Comparing the whole text also proves that the two other fields kept their values.
    EXPECT_EQ(text(date), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Setters, DateSetter, testing::ValuesIn(setterCases), CaseName());

TEST(Date, DayIgnoresTheMonth)
{
    Date date(1, 2, 2001);
    // February takes 31 because the setter checks the day against 1 to 31 alone.
    date.set_jour(31);
    EXPECT_EQ(date.get_jour(), 31);
    EXPECT_EQ(date.get_mois(), 2);
}

TEST(Date, ConstructorStoresValuesUnchecked)
{
    // The setters would ignore each of these three values.
    const Date date(0, 13, -5);
    EXPECT_EQ(date.get_jour(), 0);
    EXPECT_EQ(date.get_mois(), 13);
    EXPECT_EQ(date.get_annee(), -5);
    EXPECT_EQ(text(date), "0/13/-5");
}

TEST(Date, Text)
{
    EXPECT_EQ(text(Date()), "0/0/0");
    EXPECT_EQ(text(Date(1, 2, 3)), "1/2/3");
    EXPECT_EQ(text(Date(12, 11, 2017)), "12/11/2017");
    // The expected digits assume a 32-bit int.
    EXPECT_EQ(text(Date(INT_MIN, INT_MAX, -1)), "-2147483648/2147483647/-1");
}

TEST(Date, OutputReturnsTheStreamAndAddsNothing)
{
    std::ostringstream out;
    // The closing bracket reaches the same stream only because the operator returns it, and the
    // pair would expose any padding or line feed.
    out << '[' << Date(1, 2, 3) << ']';
    EXPECT_EQ(out.str(), "[1/2/3]");
}

} // namespace
