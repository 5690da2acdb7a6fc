// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include "Auteur.h"

#include "Date.h"

#include <ostream>
#include <string>
#include <utility>

// The names arrive by value and are moved into place, so a temporary argument is not copied.
Auteur::Auteur(std::string n, std::string p, Date d)
    : nom(std::move(n)), prenom(std::move(p)), naissance(d)
{
}

Auteur::Auteur() = default;

Auteur::~Auteur() = default;

std::ostream& operator<<(std::ostream& stream, const Auteur& a)
{
    // No tab or line feed follows the date; callers add their own.
    return stream << a.nom << '\t' << a.prenom << '\t' << a.naissance;
}
