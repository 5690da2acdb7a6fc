// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Builds one sample author and one work of each kind, then writes each work
// through a single Ouvrage pointer to a heap copy that is deleted after use.
#include "Auteur.h"
#include "Date.h"
#include "Livre.h"
#include "Multimedia.h"
#include "Ouvrage.h"
#include "Periodique.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#ifdef _WIN32
    // The listing is the same bytes on every platform: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif

    // The author is built first so that it outlives every work pointing to it.
    // NOLINTBEGIN(readability-identifier-length): the listing's locals keep their short names
    // NOLINTBEGIN(cppcoreguidelines-avoid-magic-numbers,readability-magic-numbers): sample data
    Auteur a("Ostrell", "Talun", Date(10, 10, 270));
    const Livre l(&a, "Treasons", Date(1, 1, 304), TypeLivre::roman, 100);
    const Periodique p("Journal", 5, Date(1, 2, 3), 100, 3, Periodicite::quotidien);
    const Multimedia m(&a, "The sound of ...", TypeMedia::album, Date(12, 11, 2017), 90);
    // NOLINTEND(cppcoreguidelines-avoid-magic-numbers,readability-magic-numbers)

    std::cout << "Auteur :\n" << a << std::endl;
    std::cout << std::endl;

    // Raw new and delete on purpose: the listing shows that deleting through
    // the base pointer runs the destructor of the work's own kind.
    // NOLINTBEGIN(cppcoreguidelines-owning-memory)
    Ouvrage* o = nullptr;

    o = new Livre(l);
    std::cout << "Livre :\n" << *o << std::endl;
    delete o;

    o = new Periodique(p);
    std::cout << "Periodique :\n" << *o << std::endl;
    delete o;

    o = new Multimedia(m);
    std::cout << "Multimedia :\n" << *o << std::endl;
    delete o;
    // NOLINTEND(cppcoreguidelines-owning-memory)
    // NOLINTEND(readability-identifier-length)

    // A listing that could not be written (a full disk, say) is not a success.
    if (!std::cout) {
        std::cerr << "catalogue: cannot write to standard output\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
