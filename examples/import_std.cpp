// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// The model and the standard library both imported as modules: what
// import.cpp writes, with `import std;` in place of <iostream>.
import std;
import catalogue;

int main()
{
    Auteur author("Verne", "Jules", Date(8, 2, 1828));
    const Livre book(&author, "Vingt mille lieues", Date(20, 3, 1869), TypeLivre::roman, 448);
    const Periodique issue("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::quotidien);
    const Multimedia film(&author, "Nautilus", TypeMedia::film, Date(5, 5, 1954), 127);

    std::cout << author << '\n' << book << '\n' << issue << '\n' << film << '\n';
}
