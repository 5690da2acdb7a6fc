// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include "Periodique.h"

#include "Date.h"
#include "Ouvrage.h"

#include <ostream>
#include <string>
#include <utility>

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the argument order is the interface's
Periodique::Periodique(std::string t, int paru, Date date, int pages, int articles, Periodicite p)
    : Ouvrage(nullptr, std::move(t), date, pages), nParution(paru), nbArticles(articles), periode(p)
{
}

Periodique::~Periodique() = default;

void Periodique::print(std::ostream& stream) const
{
    Ouvrage::print(stream);
    stream << '\t' << nParution << '\t' << nbArticles << '\t' << static_cast<int>(periode);
}
