// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include <catalogue/Auteur.h>
#include <catalogue/Date.h>

#include "text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Auteur, RecordLine)
{
    EXPECT_EQ(text(Auteur("Ostrell", "Talun", Date(10, 10, 270))), "Ostrell\tTalun\t10/10/270");
    EXPECT_EQ(text(Auteur("", "", Date())), "\t\t0/0/0");
    EXPECT_EQ(text(Auteur("Nom", "Prenom", Date(0, 13, -5))), "Nom\tPrenom\t0/13/-5");
}

TEST(Auteur, NamesAreWrittenVerbatim)
{
    // No escaping: a tab inside a name becomes one more field of the line.
    EXPECT_EQ(text(Auteur("a\tb", "\xc3\xa9", Date(1, 1, 1))), "a\tb\t\xc3\xa9\t1/1/1");
}

TEST(Auteur, DefaultHasEmptyNamesAndDefaultDate)
{
    EXPECT_EQ(text(Auteur()), "\t\t0/0/0");
}

TEST(Auteur, Accessors)
{
    const Auteur author("Ostrell", "Talun", Date(9, 10, 270));
    EXPECT_EQ(author.get_nom(), "Ostrell");
    EXPECT_EQ(author.get_prenom(), "Talun");
    const Date born = author.get_naissance();
    EXPECT_EQ(born.get_jour(), 9);
    EXPECT_EQ(born.get_mois(), 10);
    EXPECT_EQ(born.get_annee(), 270);
}

} // namespace
