// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// The model as the C++20 module catalogue: `import catalogue;` gives what the
// headers give. The headers are included in the global module fragment, so
// their declarations stay attached to the global module: the classes are the
// library's own, whether a program imports the module, includes a header, or
// both, and the library's symbols do not change.
module;

#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Multimedia.h>
#include <catalogue/Ouvrage.h>
#include <catalogue/Periodique.h>

export module catalogue;

export using ::Date;
export using ::Auteur;
export using ::Ouvrage;
export using ::Livre;
export using ::Periodique;
export using ::Multimedia;
export using ::TypeLivre;
export using ::Periodicite;
export using ::TypeMedia;
export using ::operator<<;
