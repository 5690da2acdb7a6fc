// One issue of a periodical: a work that never has an author, with an issue
// number, an article count and a periodicity. Its length is its page count.
#pragma once

#include "Date.h"
#include "Ouvrage.h"

#include <ostream>
#include <string>

enum class Periodicite : int
{
    quotidien = 0,
    mensule = 1,
    annuel = 2
};

class Periodique : public Ouvrage
{
public:
    Periodique(std::string t, int paru, Date date, int pages, int articles, Periodicite p);
    Periodique(const Periodique&) = default;
    Periodique& operator=(const Periodique&) = default;
    ~Periodique() override;

    int get_nParution() const { return nParution; }
    int get_nbArticles() const { return nbArticles; }
    Periodicite get_periode() const { return periode; }

private:
    // Named, privately, so that the base's virtual assignment is not hidden: it
    // still runs when assigning through an Ouvrage&, and nothing new is callable.
    using Ouvrage::operator=;

    // Appends the issue number, the article count and the periodicity number.
    void print(std::ostream& stream) const override;

    int nParution;
    int nbArticles;
    Periodicite periode;
};
