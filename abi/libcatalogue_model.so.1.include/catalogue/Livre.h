// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A book: a work with a category, whose length is its page count.
#pragma once

#include "Auteur.h"
#include "Date.h"
#include "Ouvrage.h"
#include "catalogue_export.h"

#include <ostream>
#include <string>

enum class TypeLivre : int
{
    roman = 0,
    documentaire = 1,
    BD = 2
};

class CATALOGUE_EXPORT Livre : public Ouvrage
{
public:
    Livre(Auteur* a, std::string t, Date d, TypeLivre c, int i);
    Livre(const Livre&) = default;
    Livre& operator=(const Livre&) = default;
    ~Livre() override;

    int get_nbPage() const { return longueur; }
    TypeLivre get_categorie() const { return categorie; }

private:
    // Assigning through an Ouvrage& runs the base's virtual assignment whether or
    // not it is named here; naming it, privately, only says that hiding it is
    // intended (g++'s -Woverloaded-virtual) and makes nothing new callable.
    using Ouvrage::operator=;

    // Appends the category number to the base fields.
    void print(std::ostream& stream) const override;

    TypeLivre categorie;
};
