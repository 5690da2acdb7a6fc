// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include "Ouvrage.h"

#include "Auteur.h"
#include "Date.h"

#include <ostream>
#include <string>
#include <utility>

Ouvrage::Ouvrage(Auteur* a, std::string t, Date d, int l)
    : auteur(a), titre(std::move(t)), parution(d), longueur(l)
{
}

Ouvrage::~Ouvrage() = default;

void Ouvrage::print(std::ostream& stream) const
{
    if (auteur != nullptr) {
        stream << *auteur << '\t';
    } else {
        // A work without an author still fills the three author fields.
        // The short names fit in the strings' own storage, so this allocates nothing.
        stream << Auteur("n/a", "n/a", Date()) << '\t';
    }
    stream << titre << '\t' << parution << '\t' << longueur;
}

std::ostream& operator<<(std::ostream& stream, const Ouvrage& o)
{
    o.print(stream);
    return stream;
}
