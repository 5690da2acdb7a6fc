// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include "Livre.h"

#include "Auteur.h"
#include "Date.h"
#include "Ouvrage.h"

#include <ostream>
#include <string>
#include <utility>

Livre::Livre(Auteur* a, std::string t, Date d, TypeLivre c, int i)
    : Ouvrage(a, std::move(t), d, i), categorie(c)
{
}

Livre::~Livre() = default;

void Livre::print(std::ostream& stream) const
{
    // The base fields end without a tab, so the category must bring its own.
    Ouvrage::print(stream);
    // A scoped enum has no implicit conversion to int; BD writes 2.
    stream << '\t' << static_cast<int>(categorie);
}
