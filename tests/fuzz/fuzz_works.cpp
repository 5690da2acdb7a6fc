// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Builds works of every kind from fuzzed data and checks properties of their
// record lines, copies, assignment through the base and the date setters.
#include <fuzzer/FuzzedDataProvider.h>

#include "Auteur.h"
#include "Date.h"
#include "Livre.h"
#include "Multimedia.h"
#include "Ouvrage.h"
#include "Periodique.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Aborts rather than throwing, so that libFuzzer sees a crash and saves the input that broke the
// property. Unlike assert, it still works in a build with NDEBUG.
void check(bool condition, const char* what)
{
    if (!condition) {
        std::cerr << "property broken: " << what << std::endl;
        std::abort();
    }
}

using Fields = std::vector<std::string>;

std::string text(const Ouvrage& o)
{
    std::ostringstream out;
    out << o;
    return out.str();
}

// Tabs go between fields and not at the ends, so n fields give n - 1 tabs and an empty field keeps
// its place: {"a", "", "b"} becomes "a\t\tb".
std::string join(const Fields& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : "\t") + fields[i];
    }
    return line;
}

Fields split(const std::string& line)
{
    // A line has one more field than it has tabs, hence the first field made in advance: an empty
    // line gives one empty field, and a trailing tab adds an empty one.
    Fields fields(1);
    for (const char symbol : line) {
        if (symbol == '\t') {
            fields.emplace_back();
        } else {
            fields.back() += symbol;
        }
    }
    return fields;
}

// Names and titles are fuzzed bytes and may hold a tab: the title "a\tb" would split into two
// fields. checkLine therefore compares the split only when this is false, while the joined form is
// compared for any input.
bool hasSeparator(const Fields& fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const std::string& field) {
        return field.find_first_of("\t\n") != std::string::npos;
    });
}

// A fuzzed date and the field it must be written as.
struct FuzzedDate
{
    Date date;
    std::string text;
};

// The numbers span the whole int range and no calendar rule is applied, so the checks require
// Date's constructor to keep, and its output to write, even 0/13/-5 unchanged.
FuzzedDate makeDate(FuzzedDataProvider& input)
{
    const int day = input.ConsumeIntegral<int>();
    const int month = input.ConsumeIntegral<int>();
    const int year = input.ConsumeIntegral<int>();
    return {{day, month, year},
            std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year)};
}

// A work together with the fields it was built from: the six base fields
// and the tail that its own kind appends.
struct Sample
{
    std::unique_ptr<Ouvrage> work;
    Fields base;
    Fields tail;
};

// The work points to author instead of copying it, so author must outlive the returned sample.
Sample makeWork(FuzzedDataProvider& input, Auteur* author, const Fields& authorFields)
{
    Sample sample;
    const int kind = input.ConsumeIntegralInRange(0, 2);
    // A periodical is built without an author; the others take one or not.
    const bool withAuthor = kind != 1 && input.ConsumeBool();
    // A work without an author writes these three placeholders, so base ends up with six fields
    // either way.
    sample.base = withAuthor ? authorFields : Fields{"n/a", "n/a", "0/0/0"};
    Auteur* const writer = withAuthor ? author : nullptr;

    const std::string title = input.ConsumeRandomLengthString(64);
    sample.base.push_back(title);
    const FuzzedDate published = makeDate(input);
    sample.base.push_back(published.text);
    const int length = input.ConsumeIntegral<int>();
    sample.base.push_back(std::to_string(length));

    switch (kind) {
    case 0: {
        // The upper bound is the last enumerator's value, here and for the period and media below;
        // it must follow the enumeration if that grows.
        const int category = input.ConsumeIntegralInRange(0, 2);
        sample.work = std::make_unique<Livre>(writer, title, published.date,
                                              static_cast<TypeLivre>(category), length);
        sample.tail = {std::to_string(category)};
        break;
    }
    case 1: {
        const int issue = input.ConsumeIntegral<int>();
        const int articles = input.ConsumeIntegral<int>();
        const int period = input.ConsumeIntegralInRange(0, 2);
        // The constructor takes the issue before the date and length, while the line writes the
        // length in the base part and the issue first in the tail.
        sample.work = std::make_unique<Periodique>(title, issue, published.date, length, articles,
                                                   static_cast<Periodicite>(period));
        sample.tail = {std::to_string(issue), std::to_string(articles), std::to_string(period)};
        break;
    }
    default: {
        const int media = input.ConsumeIntegralInRange(0, 3);
        sample.work = std::make_unique<Multimedia>(writer, title, static_cast<TypeMedia>(media),
                                                   published.date, length);
        sample.tail = {std::to_string(media)};
        break;
    }
    }
    return sample;
}

// Copies as the work's own class: a copy made as an Ouvrage would lose the fields in the tail.
std::unique_ptr<Ouvrage> copyOf(const Ouvrage& work)
{
    if (const auto* book = dynamic_cast<const Livre*>(&work)) {
        return std::make_unique<Livre>(*book);
    }
    if (const auto* issue = dynamic_cast<const Periodique*>(&work)) {
        return std::make_unique<Periodique>(*issue);
    }
    // The reference cast throws std::bad_cast for a kind not handled above, so a new kind needs a
    // branch of its own.
    return std::make_unique<Multimedia>(dynamic_cast<const Multimedia&>(work));
}

void checkLine(const Sample& sample)
{
    Fields fields = sample.base;
    fields.insert(fields.end(), sample.tail.begin(), sample.tail.end());
    const std::string line = text(*sample.work);
    check(line == join(fields), "the record line is its fields joined by tabs");
    if (!hasSeparator(fields)) {
        check(split(line) == fields, "the record line splits into the fields put in");
    }
}

// The setters keep the last value they accepted and ignore the others.
void checkSetters(FuzzedDataProvider& input)
{
    Date date = makeDate(input).date;
    // The three ints model what the date should hold. They start from what the constructor kept,
    // which may be out of range: a day of 45 stays 45 after set_jour(32).
    int day = date.get_jour();
    int month = date.get_mois();
    int year = date.get_annee();
    for (int step = 0; step < 8 && input.remaining_bytes() > 0; ++step) {
        const int value = input.ConsumeIntegral<int>();
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0:
            date.set_jour(value);
            // The limit is 31 whatever the month, so 31 is accepted even while the month is 2.
            day = value >= 1 && value <= 31 ? value : day;
            break;
        case 1:
            date.set_mois(value);
            month = value >= 1 && value <= 12 ? value : month;
            break;
        default:
            date.set_annee(value);
            year = value >= 1 ? value : year;
            break;
        }
        check(date.get_jour() == day && date.get_mois() == month && date.get_annee() == year,
              "a setter keeps the last accepted value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);

    std::string family = input.ConsumeRandomLengthString(32);
    std::string given = input.ConsumeRandomLengthString(32);
    const FuzzedDate birth = makeDate(input);
    // Copies the names before they are moved into author below; after the move they could no
    // longer serve as expected fields.
    const Fields authorFields{family, given, birth.text};
    Auteur author(std::move(family), std::move(given), birth.date);

    const Sample source = makeWork(input, &author, authorFields);
    checkLine(source);

    const std::unique_ptr<Ouvrage> copy = copyOf(*source.work);
    check(copy->get_auteur() == source.work->get_auteur(), "a copy shares the author");
    check(text(*copy) == text(*source.work), "a copy prints the same line");

    Sample target = makeWork(input, &author, authorFields);
    checkLine(target);
    *target.work = *source.work;
    // The target now has the source's base fields but its own tail: a book of category 2 assigned
    // from a periodical still ends in 2 alone.
    target.base = source.base;
    check(target.work->get_auteur() == source.work->get_auteur(),
          "assignment through the base copies the author");
    checkLine(target);

    checkSetters(input);
    return 0;
}
