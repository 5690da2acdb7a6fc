// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// One issue of a periodical: a work built without an author, with an issue
// number, an article count and a periodicity. Its length is its page count.
// Assignment through an Ouvrage& copies the base fields, the author pointer
// included, so an issue assigned that way carries the source's author.
#pragma once

#include "Date.h"
#include "Ouvrage.h"
#include "catalogue_export.h"

#include <ostream>
#include <string>

enum class Periodicite : int
{
    quotidien = 0,
    mensule = 1,
    annuel = 2
};

class CATALOGUE_EXPORT Periodique : public Ouvrage
{
public:
    Periodique(std::string t, int paru, Date date, int pages, int articles, Periodicite p);
    Periodique(const Periodique&) = default;
    Periodique& operator=(const Periodique&) = default;
    ~Periodique() override;

    int get_nParution() const { return nParution; }
    int get_nbArticles() const { return nbArticles; }
    Periodicite get_periode() const { return periode; }

private:
    // Assigning through an Ouvrage& runs the base's virtual assignment whether or
    // not it is named here; naming it, privately, only says that hiding it is
    // intended (g++'s -Woverloaded-virtual) and makes nothing new callable.
    using Ouvrage::operator=;

    // Appends the issue number, the article count and the periodicity number.
    void print(std::ostream& stream) const override;

    int nParution;
    int nbArticles;
    Periodicite periode;
};
