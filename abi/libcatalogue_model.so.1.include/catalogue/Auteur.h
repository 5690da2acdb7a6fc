// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// The person credited with a work: family name, given name and birth date,
// written as three tab-separated fields.
#pragma once

#include "Date.h"
#include "catalogue_export.h"

#include <ostream>
#include <string>

class CATALOGUE_EXPORT Auteur
{
public:
    Auteur(std::string n, std::string p, Date d);
    Auteur();
    Auteur(const Auteur&) = default;
    Auteur& operator=(const Auteur&) = default;
    virtual ~Auteur();

    std::string get_nom() const { return nom; }
    std::string get_prenom() const { return prenom; }
    Date get_naissance() const { return naissance; }

    // Names are written verbatim: a tab or line feed inside one breaks the record layout.
    friend std::ostream& operator<<(std::ostream& stream, const Auteur& a);

private:
    std::string nom;
    std::string prenom;
    Date naissance;
};

CATALOGUE_EXPORT std::ostream& operator<<(std::ostream& stream, const Auteur& a);
