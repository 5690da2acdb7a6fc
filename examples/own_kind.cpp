// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A kind of work of one's own: a map, which appends its scale to the six base
// fields. It is written, assigned from and deleted through the base.
#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Ouvrage.h>

#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

class Carte : public Ouvrage
{
public:
    Carte(Auteur* a, std::string t, Date d, int scale)
        : Ouvrage(a, std::move(t), d, 1), echelle(scale)
    {
    }

private:
    // Carte's implicit copy assignment hides the base's virtual one; naming the
    // base's here says that this is intended (g++ 12's -Woverloaded-virtual).
    using Ouvrage::operator=;

    // Called by the base's operator<<: the base fields, then a tab and the scale.
    void print(std::ostream& stream) const override
    {
        Ouvrage::print(stream);
        stream << '\t' << echelle;
    }

    int echelle;
};

int main()
{
    Auteur author("Mercator", "Gerard", Date(5, 3, 1512));
    const std::unique_ptr<Ouvrage> map =
        std::make_unique<Carte>(&author, "Atlas", Date(1, 1, 1595), 1000000);
    std::cout << *map << '\n';

    // Assigning through the base copies the base fields and keeps the book's own.
    Livre book(nullptr, "Sans titre", Date(), TypeLivre::BD, 1);
    Ouvrage& base = book;
    base = *map;
    std::cout << book << '\n';
}
