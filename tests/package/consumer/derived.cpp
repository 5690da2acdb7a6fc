// SPDX-FileCopyrightText: The catalogue contributors
// SPDX-License-Identifier: MIT

// A kind of work that the library does not know, built by its user's compiler:
// it overrides print, is written through the base's output operator, assigned
// from through the base's virtual assignment and deleted through the base.
#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Ouvrage.h>

#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace {

// A map on one plate, which appends its scale.
class Carte : public Ouvrage
{
public:
    Carte(Auteur* a, std::string t, Date d, int scale)
        : Ouvrage(a, std::move(t), d, 1), echelle(scale)
    {
    }

private:
    void print(std::ostream& stream) const override
    {
        Ouvrage::print(stream);
        stream << '\t' << echelle;
    }

    int echelle;
};

} // namespace

int main()
{
    Auteur author("Mercator", "Gerard", Date(5, 3, 1512));
    const std::unique_ptr<Ouvrage> map =
        std::make_unique<Carte>(&author, "Atlas", Date(1, 1, 1595), 1000000);
    std::cout << *map << '\n';

    // The library's own assignment, through its vtable, copies the base fields.
    Livre book(nullptr, "Sans titre", Date(), TypeLivre::BD, 1);
    Ouvrage& base = book;
    base = *map;
    std::cout << book << '\n';
    return 0;
}
