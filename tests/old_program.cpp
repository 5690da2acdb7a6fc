// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A program written against 1.0's headers as its users write theirs. Built on
// the headers that 1.0 installed and run on this tree's library, it writes what
// it wrote on 1.0's: its inline getters, copies and default members are 1.0's
// code, the constructors and the output the library's. Built on the current
// headers, it shows that 1.0's sources still compile: it uses each public
// declaration in each way that C++ lets a user rely on, each so marked below.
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
#include <type_traits>
#include <typeinfo>
#include <utility>

// A user's own names beside the model's: 1.0's enumerations are scoped, so
// their enumerators' names are the enumerations' alone.
enum Rayon
{
    roman,
    documentaire,
    BD,
    quotidien,
    mensule,
    annuel,
    film,
    serie,
    album,
    autiolivre
};

namespace {

// 1.0's enumerations are scoped, of int: a user converts them with
// static_cast and stores them in an int.
template <class E>
constexpr bool scopedInt = std::is_enum_v<E> && !std::is_convertible_v<E, int> &&
                           std::is_same_v<std::underlying_type_t<E>, int>;
static_assert(scopedInt<TypeLivre>, "TypeLivre is a scoped enumeration of int in 1.0");
static_assert(scopedInt<Periodicite>, "Periodicite is a scoped enumeration of int in 1.0");
static_assert(scopedInt<TypeMedia>, "TypeMedia is a scoped enumeration of int in 1.0");

// Calls that 1.0's overloads resolve, with each argument type that converts.
// Each check's first overload, where it compiles, is the better match for 0.
template <class D, class A>
constexpr auto setsDay(int /*preferred*/)
    -> decltype(std::declval<D&>().set_jour(std::declval<A>()), true)
{
    return true;
}
template <class, class> constexpr bool setsDay(long /*otherwise*/)
{
    return false;
}
static_assert(setsDay<Date, unsigned>(0) && setsDay<Date, long>(0) && setsDay<Date, short>(0) &&
                  setsDay<Date, char>(0) && setsDay<Date, double>(0),
              "Date::set_jour(const int&) takes any argument that converts to int, as in 1.0: "
              "an overload beside it makes such calls ambiguous");
// A Date converts from a braced list of its three ints, as 1.0's constructor allows.
template <class D>
constexpr auto fromBracedList(int /*preferred*/)
    -> decltype(std::declval<void (&)(D)>()({1, 2, 3}), true)
{
    return true;
}
template <class> constexpr bool fromBracedList(long /*otherwise*/)
{
    return false;
}
static_assert(fromBracedList<Date>(0), "Date d = {1, 2, 1900}; compiles with 1.0's implicit "
                                       "Date(int, int, int): an explicit one breaks it");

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

// A kind of work of the program's own that reads the base's protected fields
// and writes them its own way.
class Fiche : public Ouvrage
{
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the model's constructors' shape
    Fiche(Auteur* a, std::string t, Date d, int l) : Ouvrage(a, std::move(t), d, l) {}

protected:
    void print(std::ostream& stream) const override
    {
        stream << (auteur != nullptr ? auteur->get_nom() : "-") << '\t' << titre << '\t'
               << parution.get_annee() << '\t' << longueur;
    }

private:
    using Ouvrage::operator=;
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
        stream << '\t' << static_cast<int>(get_categorie()) << "\tn." << numero << '\t'
               << titre.size() << '|' << longueur;
    }

private:
    int numero;
};

// A periodical and a medium of the program's own: each overrides the print of
// its kind, which is private there, and reads the base's protected fields.
class NumeroSpecial : public Periodique
{
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the model's constructors' shape
    NumeroSpecial(std::string t, int paru, Date date, int pages, int articles, Periodicite p)
        : Periodique(std::move(t), paru, date, pages, articles, p)
    {
    }

private:
    void print(std::ostream& stream) const override
    {
        stream << titre << '\t' << parution << '\t' << longueur << '\t' << get_nParution() << '|'
               << get_nbArticles() << '|' << static_cast<int>(get_periode()) << '|'
               << (auteur == nullptr);
    }
};

class Extrait : public Multimedia
{
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the model's constructors' shape
    Extrait(Auteur* a, std::string t, TypeMedia m, Date d, int n)
        : Multimedia(a, std::move(t), m, d, n)
    {
    }

private:
    void print(std::ostream& stream) const override
    {
        stream << auteur->get_prenom() << '\t' << titre << '\t' << longueur << '\t'
               << static_cast<int>(get_type());
    }
};

void showDate(const Date& d)
{
    std::cout << '\t' << d;
}

// Pointers to each getter and setter, with the types that 1.0 gave them, as a
// user's table of columns holds them.
void members(const Livre& livre, const Periodique& periodique, const Multimedia& multimedia)
{
    Auteur* (Ouvrage::*const auteur)() const = &Ouvrage::get_auteur;
    std::string (Ouvrage::*const titre)() const = &Ouvrage::get_titre;
    Date (Ouvrage::*const parution)() const = &Ouvrage::get_parution;
    int (Ouvrage::*const pages)() const = &Ouvrage::get_nbPage;
    int (Livre::*const livrePages)() const = &Livre::get_nbPage;
    TypeLivre (Livre::*const categorie)() const = &Livre::get_categorie;
    int (Periodique::*const nParution)() const = &Periodique::get_nParution;
    int (Periodique::*const nbArticles)() const = &Periodique::get_nbArticles;
    Periodicite (Periodique::*const periode)() const = &Periodique::get_periode;
    TypeMedia (Multimedia::*const type)() const = &Multimedia::get_type;
    int (Multimedia::*const duree)() const = &Multimedia::get_duree;
    std::string (Auteur::*const nom)() const = &Auteur::get_nom;
    std::string (Auteur::*const prenom)() const = &Auteur::get_prenom;
    Date (Auteur::*const naissance)() const = &Auteur::get_naissance;
    int (Date::*const jour)() const = &Date::get_jour;
    int (Date::*const mois)() const = &Date::get_mois;
    int (Date::*const annee)() const = &Date::get_annee;
    void (Date::*const setJour)(const int&) = &Date::set_jour;
    void (Date::*const setMois)(const int&) = &Date::set_mois;
    void (Date::*const setAnnee)(const int&) = &Date::set_annee;

    const Auteur& author = *(livre.*auteur)();
    // NOLINTNEXTLINE(misc-const-correctness): set through its setters' pointers, which it misses
    Date date = (livre.*parution)();
    (date.*setJour)(2);
    (date.*setMois)(3);
    (date.*setAnnee)(1870);
    std::cout << "members\t" << (author.*nom)() << '|' << (author.*prenom)() << '|'
              << (author.*naissance)() << '|' << (livre.*titre)() << '|' << (livre.*pages)() << '|'
              << (livre.*livrePages)() << '|' << static_cast<int>((livre.*categorie)()) << '|'
              << (periodique.*nParution)() << '|' << (periodique.*nbArticles)() << '|'
              << static_cast<int>((periodique.*periode)()) << '|'
              << static_cast<int>((multimedia.*type)()) << '|' << (multimedia.*duree)() << '|'
              << (date.*jour)() << '/' << (date.*mois)() << '/' << (date.*annee)() << '\n';
}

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
    // Each argument type that converts to the setters' const int&, braced lists
    // among them, and copy-list-initialisation: 1.0's Date(int, int, int) is
    // no explicit constructor.
    Date converted;
    converted.set_jour(5U);
    converted.set_mois(short{6});
    converted.set_annee(1901L);
    Date bracedArguments;
    bracedArguments.set_jour({7});
    bracedArguments.set_mois({8});
    bracedArguments.set_annee({1902});
    const Date braced = {1, 2, 1900};
    Date reassignedBraced;
    reassignedBraced = {3, 4, 1901};
    std::cout << "converted\t" << converted << '\t' << bracedArguments << '\t' << braced << '\t'
              << reassignedBraced;
    showDate({9, 10, 1903});
    std::cout << '\n';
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
    const Fiche fiche(&verne, "Fiche", {3, 3, 1873}, 12);
    const NumeroSpecial special("Hors-serie", 13, {4, 4, 1904}, 20, 5, Periodicite::annuel);
    const Extrait extrait(&verne, "Extrait", TypeMedia::album, {5, 5, 1955}, 30);
    line("fiche", fiche);
    line("special", special);
    line("extrait", extrait);

    // What the getters return, bound as 1.0's types allow: a pointer to an
    // author that is not const, and references that keep the returned values.
    Auteur* author = livre.get_auteur();
    const std::string& keptTitle =
        Livre(&verne, "Kept", {2, 2, 1872}, TypeLivre::roman, 9).get_titre();
    std::string&& movedTitle = livre.get_titre();
    movedTitle += '!';
    const Date& keptDate = periodique.get_parution();
    Date&& movedDate = multimedia.get_parution();
    movedDate.set_jour(6);
    std::cout << "kept\t" << author->get_nom() << '|' << keptTitle << '|' << movedTitle << '|'
              << keptDate << '|' << movedDate << '\n';
    members(livre, periodique, multimedia);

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
    const Ouvrage* works[] = {
        new Livre(livre),           new Periodique(periodique),  new Multimedia(multimedia),
        new Carte(carte),           new LivreNumerote(numerote), new Fiche(fiche),
        new NumeroSpecial(special), new Extrait(extrait)};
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
