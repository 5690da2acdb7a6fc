// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A calendar date held as three plain integers, written as day/month/year.
// The constructor stores what it is given; only the setters check ranges.
#pragma once

#include "catalogue_export.h"

#include <ostream>

class CATALOGUE_EXPORT Date
{
public:
    Date() = default;
    Date(int j, int m, int a);
    Date(const Date&) = default;
    Date& operator=(const Date&) = default;
    virtual ~Date();

    int get_jour() const { return jour; }
    int get_mois() const { return mois; }
    int get_annee() const { return annee; }

    // Each setter stores an in-range value and silently ignores any other.
    void set_jour(const int& j);
    void set_mois(const int& m);
    void set_annee(const int& a);

    friend std::ostream& operator<<(std::ostream& stream, const Date& d);

private:
    int jour = 0;
    int mois = 0;
    int annee = 0;
};

CATALOGUE_EXPORT std::ostream& operator<<(std::ostream& stream, const Date& d);
