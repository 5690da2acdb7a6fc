// A non-print work (film, series, album, audio book) whose length is its duration.
#pragma once

#include "Auteur.h"
#include "Date.h"
#include "Ouvrage.h"

#include <ostream>
#include <string>

enum class TypeMedia : int
{
    film = 0,
    serie = 1,
    album = 2,
    autiolivre = 3
};

class Multimedia : public Ouvrage
{
public:
    Multimedia(Auteur* a, std::string t, TypeMedia m, Date d, int n);
    Multimedia(const Multimedia&) = default;
    Multimedia& operator=(const Multimedia&) = default;
    ~Multimedia() override;

    TypeMedia get_type() const { return type; }
    int get_duree() const { return longueur; }

private:
    // Named, privately, so that the base's virtual assignment is not hidden: it
    // still runs when assigning through an Ouvrage&, and nothing new is callable.
    using Ouvrage::operator=;

    // Appends the media type number to the base fields.
    void print(std::ostream& stream) const override;

    TypeMedia type;
};
