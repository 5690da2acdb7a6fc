// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// A program written against the current headers, which each later release of
// the major version stores with its own headers (abi-release): built on those
// and run on a newer library, it writes what it wrote on its release's. It
// uses each class and each function that the headers declare, the ones added
// since 1.0 included: a change that adds one adds its use here, and its line
// to release_program.txt, so that the next release's program holds it.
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

namespace {

// Whether the library, building, copying, assigning and destroying one object
// in its release's sizeof of the class, writes nothing beyond it: a field
// added, or made larger, overwrites what a program placed after it.
constexpr std::size_t guard = 64;
constexpr unsigned char pattern = 0xa5;

template <class T, class Make> void within(const char* name, Make make)
{
    alignas(std::max_align_t) std::array<unsigned char, sizeof(T) + guard> buffer{};
    buffer.fill(pattern);
    T* object = make(buffer.data());
    const T copy(*object);
    *object = copy;
    std::cout << "wrote\t" << *object << '\n';
    object->~T();
    const bool stays = std::all_of(buffer.begin() + sizeof(T), buffer.end(),
                                   [](unsigned char byte) { return byte == pattern; });
    std::cout << name
              << (stays ? " stays within the release's size\n"
                        : " writes beyond the release's size\n");
}

// A kind of work of a user's own, derived from the release's: its field lies
// where the release's class ended.
template <class Kind> class Marked : public Kind
{
public:
    template <class... Arguments>
    explicit Marked(char m, Arguments... arguments) : Kind(arguments...), mark(m)
    {
    }
    char get_mark() const { return mark; }

private:
    char mark;
};

} // namespace

int main()
{
    Date date(8, 2, 1828);
    date.set_jour(9);
    date.set_mois(3);
    date.set_annee(1829);
    std::cout << "date\t" << date << '\t' << date.get_jour() << '|' << date.get_mois() << '|'
              << date.get_annee() << '\t' << Date() << '\n';
    Auteur verne("Verne", "Jules", date);
    std::cout << "author\t" << verne << '\t' << verne.get_nom() << '|' << verne.get_prenom() << '|'
              << verne.get_naissance() << '\n';

    const Livre livre(&verne, "Voyage", Date(1, 1, 1864), TypeLivre::roman, 320);
    const Periodique periodique("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::mensule);
    const Multimedia multimedia(nullptr, "Nautilus", TypeMedia::serie, Date(5, 5, 1954), 127);
    const Ouvrage* works[] = {&livre, &periodique, &multimedia};
    for (const Ouvrage* work : works) {
        std::cout << "work\t" << *work << '\t' << work->get_titre() << '|' << work->get_parution()
                  << '|' << work->get_nbPage() << '|' << (work->get_auteur() != nullptr) << '\n';
    }
    std::cout << "getters\t" << static_cast<int>(livre.get_categorie()) << '|' << livre.get_nbPage()
              << '|' << periodique.get_nParution() << '|' << periodique.get_nbArticles() << '|'
              << static_cast<int>(periodique.get_periode()) << '|'
              << static_cast<int>(multimedia.get_type()) << '|' << multimedia.get_duree() << '\n';

    const Marked<Livre> marked('L', &verne, "Marque", Date(2, 2, 1870), TypeLivre::BD, 48);
    std::cout << "derived\t" << marked << '\t' << marked.get_mark() << '\n';

    // NOLINTBEGIN(cppcoreguidelines-owning-memory)
    within<Date>("Date", [](void* at) { return new (at) Date(1, 2, 3); });
    within<Auteur>("Auteur", [&](void* at) { return new (at) Auteur("N", "P", date); });
    within<Livre>("Livre", [&](void* at) {
        return new (at) Livre(&verne, "T", date, TypeLivre::documentaire, 1);
    });
    within<Periodique>("Periodique", [&](void* at) {
        return new (at) Periodique("T", 1, date, 2, 3, Periodicite::annuel);
    });
    within<Multimedia>("Multimedia", [&](void* at) {
        return new (at) Multimedia(&verne, "T", TypeMedia::autiolivre, date, 1);
    });
    // NOLINTEND(cppcoreguidelines-owning-memory)
    return 0;
}
