// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A program written against 1.0's headers as its users write theirs. Built on
// the headers that 1.0 installed and run on this tree's library, it writes what
// it wrote on 1.0's: its inline getters, copies and default members are 1.0's
// code, the constructors and the output the library's. Built on the current
// headers, it shows that 1.0's sources still compile.
#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Multimedia.h>
#include <catalogue/Ouvrage.h>
#include <catalogue/Periodique.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <new> // NOLINT(misc-include-cleaner): placement new
#include <string>
#include <typeinfo>
#include <utility>

namespace {

// A kind of work of the program's own: its field follows the base's.
class Carte : public Ouvrage
{
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the model's constructors' shape
    Carte(Auteur* a, std::string t, Date d, int l, int e)
        : Ouvrage(a, std::move(t), d, l), echelle(e)
    {
    }
    int get_echelle() const { return echelle; }

protected:
    void print(std::ostream& stream) const override
    {
        Ouvrage::print(stream);
        stream << '\t' << echelle;
    }

private:
    // As the model's kinds do: the base's assignment stays hidden on purpose.
    using Ouvrage::operator=;
    int echelle;
};

// A book of the program's own, whose field lies where 1.0's Livre ends.
class LivreNumerote : public Livre
{
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the model's constructors' shape
    LivreNumerote(Auteur* a, std::string t, Date d, TypeLivre c, int i, int n)
        : Livre(a, std::move(t), d, c, i), numero(n)
    {
    }

protected:
    void print(std::ostream& stream) const override
    {
        // Livre's own print is private: the base's, then the category, as Livre writes it.
        Ouvrage::print(stream); // NOLINT(bugprone-parent-virtual-call)
        stream << '\t' << static_cast<int>(get_categorie()) << "\tn." << numero;
    }

private:
    int numero;
};

void line(const char* what, const Ouvrage& o)
{
    std::cout << what << '\t' << o << '\n';
}

// The getters are inline: 1.0's code reading the library's fields.
void getters(const Ouvrage& o)
{
    const Date parution = o.get_parution();
    std::cout << "  " << o.get_titre() << '|' << parution.get_jour() << '|' << parution.get_mois()
              << '|' << parution.get_annee() << '|' << o.get_nbPage() << '|'
              << (o.get_auteur() != nullptr ? o.get_auteur()->get_nom() : "-") << '\n';
}

// Whether the library, building and destroying one object in 1.0's sizeof of
// its class, writes nothing beyond it: a field added to a class, or made
// larger, overwrites what a program placed after it (a field of its own class).
constexpr std::size_t guard = 64;
constexpr unsigned char pattern = 0xa5;

template <class T, class Make> bool staysWithin(Make make)
{
    alignas(std::max_align_t) std::array<unsigned char, sizeof(T) + guard> buffer{};
    buffer.fill(pattern);
    T* object = make(buffer.data());
    const T copy(*object);
    *object = copy;
    object->~T();
    return std::all_of(buffer.begin() + sizeof(T), buffer.end(),
                       [](unsigned char byte) { return byte == pattern; });
}

void within(const char* name, bool stays)
{
    std::cout << name << (stays ? " stays within 1.0's size\n" : " writes beyond 1.0's size\n");
}

} // namespace

int main()
{
    const Date unset;
    Date naissance(8, 2, 1828);
    std::cout << "dates\t" << unset << '\t' << naissance << '\t' << naissance.get_jour() << '|'
              << naissance.get_mois() << '|' << naissance.get_annee() << '\n';
    Date changed(naissance);
    changed.set_jour(31);
    changed.set_mois(12);
    changed.set_annee(1900);
    changed.set_jour(32);
    changed.set_mois(0);
    Date assigned;
    assigned = changed;
    std::cout << "set\t" << changed << '\t' << assigned << '\n';

    const Auteur nobody;
    Auteur verne("Verne", "Jules", naissance);
    const Auteur copied(verne);
    Auteur reassigned;
    reassigned = verne;
    std::cout << "authors\t" << nobody << '\t' << verne << '\n';
    std::cout << "  " << copied.get_nom() << '|' << copied.get_prenom() << '|'
              << reassigned.get_naissance() << '\n';

    const Livre livre(&verne, "Vingt mille lieues", Date(20, 3, 1869), TypeLivre::roman, 448);
    const Periodique periodique("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::mensule);
    const Multimedia multimedia(&verne, "Nautilus", TypeMedia::autiolivre, Date(5, 5, 1954), 127);
    const Carte carte(nullptr, "Atlas", Date(1, 1, 1900), 80, 50000);
    const LivreNumerote numerote(&verne, "Michel Strogoff", Date(1, 1, 1876), TypeLivre::BD, 300,
                                 7);
    line("livre", livre);
    getters(livre);
    std::cout << "  " << livre.get_nbPage() << '|' << static_cast<int>(livre.get_categorie())
              << '\n';
    line("periodique", periodique);
    getters(periodique);
    std::cout << "  " << periodique.get_nParution() << '|' << periodique.get_nbArticles() << '|'
              << static_cast<int>(periodique.get_periode()) << '\n';
    line("multimedia", multimedia);
    getters(multimedia);
    std::cout << "  " << static_cast<int>(multimedia.get_type()) << '|' << multimedia.get_duree()
              << '\n';
    line("carte", carte);
    std::cout << "  " << carte.get_echelle() << '\n';
    line("numerote", numerote);

    // Copies, and assignment through the base, which copies the base's fields alone.
    Livre livreCopy(livre);
    Periodique periodiqueCopy(periodique);
    Multimedia multimediaCopy(multimedia);
    Livre target(nullptr, "", Date(), TypeLivre::documentaire, 1);
    target = livreCopy;
    // NOLINTBEGIN(cppcoreguidelines-slicing): the base's fields alone, on purpose
    static_cast<Ouvrage&>(livreCopy) = multimedia;
    static_cast<Ouvrage&>(periodiqueCopy) = carte;
    static_cast<Ouvrage&>(multimediaCopy) = periodique;
    // NOLINTEND(cppcoreguidelines-slicing)
    line("copy", target);
    line("assigned", livreCopy);
    line("assigned", periodiqueCopy);
    line("assigned", multimediaCopy);

    // Heap copies, each inspected, written and deleted through the base, as
    // the program does; then objects built in place, in a buffer of 1.0's size.
    // NOLINTBEGIN(cppcoreguidelines-owning-memory)
    const Ouvrage* works[] = {new Livre(livre), new Periodique(periodique),
                              new Multimedia(multimedia), new Carte(carte),
                              new LivreNumerote(numerote)};
    for (const Ouvrage* work : works) {
        std::cout << "heap\t" << *work << '\t' << (typeid(*work) == typeid(Livre)) << '|'
                  << (typeid(*work) == typeid(Periodique)) << '|'
                  << (typeid(*work) == typeid(Multimedia)) << '|'
                  << (dynamic_cast<const Livre*>(work) != nullptr) << '|'
                  << (dynamic_cast<const LivreNumerote*>(work) != nullptr) << '|'
                  << (dynamic_cast<const Carte*>(work) != nullptr) << '\n';
        delete work;
    }

    within("Date", staysWithin<Date>([](void* at) { return new (at) Date(1, 2, 3); }));
    within("Auteur",
           staysWithin<Auteur>([&](void* at) { return new (at) Auteur("N", "P", naissance); }));
    within("Livre", staysWithin<Livre>([&](void* at) {
               return new (at) Livre(&verne, "T", naissance, TypeLivre::roman, 1);
           }));
    within("Periodique", staysWithin<Periodique>([&](void* at) {
               return new (at) Periodique("T", 1, naissance, 2, 3, Periodicite::annuel);
           }));
    within("Multimedia", staysWithin<Multimedia>([&](void* at) {
               return new (at) Multimedia(&verne, "T", TypeMedia::film, naissance, 1);
           }));
    // NOLINTEND(cppcoreguidelines-owning-memory)
    return 0;
}
