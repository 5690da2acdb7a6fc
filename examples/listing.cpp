// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Writes one work of each kind, each through the output operator of the base,
// which dispatches to the work's own kind.
#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Multimedia.h>
#include <catalogue/Periodique.h>

#include <iostream>

int main()
{
    Auteur author("Verne", "Jules", Date(8, 2, 1828));
    const Livre book(&author, "Vingt mille lieues", Date(20, 3, 1869), TypeLivre::roman, 448);
    const Periodique issue("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::quotidien);
    const Multimedia film(nullptr, "Nautilus", TypeMedia::film, Date(5, 5, 1954), 127);

    std::cout << book << '\n' << issue << '\n' << film << '\n';
}
