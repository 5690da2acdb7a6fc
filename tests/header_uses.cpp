// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// What a program that includes one public header alone, USES_<Header>, could
// do with 1.0's headers: write the header's objects to a std::ostream and go
// on writing (<< '\t', std::endl, a std::string), name its output operator as
// a function of the global namespace, use its enumerations and call its
// members, and use what the header brought with it. Each compiles
// on the released headers and on the current ones.
#if defined(USES_Date)
#include <catalogue/Date.h>

std::ostream& uses(std::ostream& out)
{
    Date date(20, 3, 1869);
    date.set_jour(21);
    date.set_mois(4);
    date.set_annee(1870);
    const Date copy = date;
    std::ostream& (*write)(std::ostream&, const Date&) = &::operator<<;
    write(out, copy);
    return out << copy << '\t' << copy.get_jour() << '/' << copy.get_mois() << '/'
               << copy.get_annee() << " " << Date() << std::endl;
}
#elif defined(USES_Auteur)
#include <catalogue/Auteur.h>

std::ostream& uses(std::ostream& out)
{
    const Auteur author("Verne", "Jules", Date(8, 2, 1828));
    const std::string name = author.get_nom() + " " + author.get_prenom();
    ::operator<<(out, author);
    return out << author << '\t' << name << '\t' << author.get_naissance() << '\t' << Auteur()
               << std::endl;
}
#elif defined(USES_Ouvrage)
#include <catalogue/Ouvrage.h>

std::ostream& uses(std::ostream& out, Auteur& author)
{
    const Ouvrage work(&author, "Extrait", Date(1, 2, 1900), 30);
    const std::string title = work.get_titre();
    std::ostream& (*write)(std::ostream&, const Ouvrage&) = &::operator<<;
    write(out, work);
    return out << work << '\t' << *work.get_auteur() << '\t' << title << '\t' << work.get_parution()
               << '\t' << work.get_nbPage() << std::endl;
}
#elif defined(USES_Livre)
#include <catalogue/Livre.h>

std::ostream& uses(std::ostream& out, Auteur& author)
{
    const Livre book(&author, "Vingt mille lieues", Date(20, 3, 1869), TypeLivre::roman, 448);
    const Ouvrage& work = book;
    const TypeLivre categories[] = {TypeLivre::roman, TypeLivre::documentaire, TypeLivre::BD};
    return out << book << '\t' << work << '\t' << static_cast<int>(book.get_categorie())
               << static_cast<int>(categories[2]) << '\t' << book.get_nbPage() << '\t'
               << book.get_titre() << std::endl;
}
#elif defined(USES_Periodique)
#include <catalogue/Periodique.h>

std::ostream& uses(std::ostream& out)
{
    const Periodique issue("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::quotidien);
    const Ouvrage& work = issue;
    const Periodicite periods[] = {Periodicite::quotidien, Periodicite::mensule,
                                   Periodicite::annuel};
    return out << issue << '\t' << work << '\t' << issue.get_nParution() << '\t'
               << issue.get_nbArticles() << '\t' << static_cast<int>(issue.get_periode())
               << static_cast<int>(periods[2]) << std::endl;
}
#elif defined(USES_Multimedia)
#include <catalogue/Multimedia.h>

std::ostream& uses(std::ostream& out, Auteur& author)
{
    const Multimedia film(&author, "Nautilus", TypeMedia::film, Date(5, 5, 1954), 127);
    const Ouvrage& work = film;
    const TypeMedia types[] = {TypeMedia::film, TypeMedia::serie, TypeMedia::album,
                               TypeMedia::autiolivre};
    return out << film << '\t' << work << '\t' << static_cast<int>(film.get_type())
               << static_cast<int>(types[3]) << '\t' << film.get_duree() << std::endl;
}
#else
#error "USES_<Header> names the header whose uses are compiled"
#endif
