// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// The common base of every work in the catalogue: author, title, publication
// date and length, and the one output operator through which any work is written.
#pragma once

#include "Auteur.h"
#include "Date.h"
#include "catalogue_export.h"

#include <ostream>
#include <string>

class CATALOGUE_EXPORT Ouvrage
{
public:
    Ouvrage(Auteur* a, std::string t, Date d, int l);
    Ouvrage(const Ouvrage&) = default;

    // The virtual functions are declared in this order on purpose: it fixes the
    // layout of the table that every kind of work shares. Derived classes declare
    // an assignment for their own type, which does not override this one, so
    // assigning through an Ouvrage& copies only these four fields.
    // NOLINTNEXTLINE(cppcoreguidelines-c-copy-assignment-signature,misc-unconventional-assign-operator): see above
    virtual Ouvrage& operator=(const Ouvrage&) = default;
    virtual ~Ouvrage();

    // The author is shared, never owned: it must outlive the work and its copies.
    Auteur* get_auteur() const { return auteur; }
    std::string get_titre() const { return titre; }
    Date get_parution() const { return parution; }
    int get_nbPage() const { return longueur; }

    // Dispatches to the print of the work's own kind.
    friend std::ostream& operator<<(std::ostream& stream, const Ouvrage& o);

protected:
    // Writes the six base fields; each kind appends its own, each after a tab.
    virtual void print(std::ostream& stream) const;

    // The kinds of work read these directly when they write their lines.
    // NOLINTBEGIN(cppcoreguidelines-non-private-member-variables-in-classes,misc-non-private-member-variables-in-classes)
    Auteur* auteur;
    std::string titre;
    Date parution;
    int longueur;
    // NOLINTEND(cppcoreguidelines-non-private-member-variables-in-classes,misc-non-private-member-variables-in-classes)
};

CATALOGUE_EXPORT std::ostream& operator<<(std::ostream& stream, const Ouvrage& o);
