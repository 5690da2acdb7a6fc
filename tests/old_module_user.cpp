// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A program written against the module of 1.0, which imports it in place of
// the headers and uses each name that it exports: the classes, the
// enumerations with each of their enumerators, and the output operators,
// through the classes and through their base. It still builds on the current
// module, and writes what it wrote.
#include <iostream>
#include <sstream>
#include <string>

import catalogue;

namespace {

template <class Enumeration>
void write_values(std::ostream& out, std::initializer_list<Enumeration> values)
{
    for (const Enumeration value : values) {
        out << ' ' << static_cast<int>(value);
    }
    out << '\n';
}

} // namespace

int main()
{
    Date date(20, 3, 1869);
    date.set_jour(21);
    date.set_mois(4);
    date.set_annee(1870);
    const Date naissance(8, 2, 1828);
    Auteur author("Verne", "Jules", naissance);
    const Auteur nobody;
    const Livre book(&author, "Vingt mille lieues", Date(20, 3, 1869), TypeLivre::BD, 448);
    const Periodique issue("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::annuel);
    const Multimedia film(&author, "Nautilus", TypeMedia::autiolivre, Date(5, 5, 1954), 127);
    const Ouvrage work(&author, "Extrait", date, 30);

    std::cout << date << '\t' << date.get_jour() << '/' << date.get_mois() << '/'
              << date.get_annee() << '\n'
              << author << '\t' << author.get_nom() << '|' << author.get_prenom() << '|'
              << author.get_naissance() << '\n'
              << nobody << '\n'
              << work << '\t' << work.get_auteur()->get_nom() << '|' << work.get_titre() << '|'
              << work.get_parution() << '|' << work.get_nbPage() << '\n'
              << book << '\t' << static_cast<int>(book.get_categorie()) << '|' << book.get_nbPage()
              << '\n'
              << issue << '\t' << issue.get_nParution() << '|' << issue.get_nbArticles() << '|'
              << static_cast<int>(issue.get_periode()) << '\n'
              << film << '\t' << static_cast<int>(film.get_type()) << '|' << film.get_duree()
              << '\n';
    for (const Ouvrage* through_base :
         {static_cast<const Ouvrage*>(&book), static_cast<const Ouvrage*>(&issue),
          static_cast<const Ouvrage*>(&film)}) {
        std::ostringstream line;
        line << *through_base;
        std::cout << line.str() << '\n';
    }
    write_values(std::cout, {TypeLivre::roman, TypeLivre::documentaire, TypeLivre::BD});
    write_values(std::cout, {Periodicite::quotidien, Periodicite::mensule, Periodicite::annuel});
    write_values(std::cout,
                 {TypeMedia::film, TypeMedia::serie, TypeMedia::album, TypeMedia::autiolivre});
}
