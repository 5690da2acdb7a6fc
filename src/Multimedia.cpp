// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include "Multimedia.h"

#include "Auteur.h"
#include "Date.h"
#include "Ouvrage.h"

#include <ostream>
#include <string>
#include <utility>

// The type comes before the date here, while Livre takes its category after it.
Multimedia::Multimedia(Auteur* a, std::string t, TypeMedia m, Date d, int n)
    : Ouvrage(a, std::move(t), d, n), type(m)
{
}

Multimedia::~Multimedia() = default;

void Multimedia::print(std::ostream& stream) const
{
    Ouvrage::print(stream);
    // The cast yields the enumerator's number: an album adds a tab and 2.
    stream << '\t' << static_cast<int>(type);
}
