// A non-print work (film, series, album, audio book) whose length is its duration.
#pragma once

#include "Auteur.h"
#include "Date.h"
#include "Ouvrage.h"

#include <ostream>
#include <string>

enum class TypeMedia : int
{
    film,
    serie,
    album,
    autiolivre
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
    // Appends the media type number to the base fields.
    void print(std::ostream& stream) const override;

    TypeMedia type;
};
