// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A non-print work (film, series, album, audio book) whose length is its duration.
#pragma once

#include "Auteur.h"
#include "Date.h"
#include "Ouvrage.h"
#include "catalogue_export.h"

#include <ostream>
#include <string>

enum class TypeMedia : int
{
    film = 0,
    serie = 1,
    album = 2,
    autiolivre = 3
};

class CATALOGUE_EXPORT Multimedia : public Ouvrage
{
public:
    Multimedia(Auteur* a, std::string t, TypeMedia m, Date d, int n);
    Multimedia(const Multimedia&) = default;
    Multimedia& operator=(const Multimedia&) = default;
    ~Multimedia() override;

    TypeMedia get_type() const { return type; }
    int get_duree() const { return longueur; }

private:
    // Assigning through an Ouvrage& runs the base's virtual assignment whether or
    // not it is named here; naming it, privately, only says that hiding it is
    // intended (g++'s -Woverloaded-virtual) and makes nothing new callable.
    using Ouvrage::operator=;

    // Appends the media type number to the base fields.
    void print(std::ostream& stream) const override;

    TypeMedia type;
};
