// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// The cost of writing one record line through the work output operator, for
// each kind with and without an author, beside a baseline that writes the same
// characters from plain fields into the same kind of stream; and the heap
// allocations made while a line is written.
#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Multimedia.h>
#include <catalogue/Ouvrage.h>
#include <catalogue/Periodique.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Every allocation through the global operator new, counted below.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the counter operator new updates
std::size_t allocations = 0;

// A stream buffer over a fixed array, so that writing never allocates. Each
// line is written from the start of the array again; one that overflows it
// (none here does) wraps around.
class LineBuffer : public std::streambuf
{
public:
    LineBuffer() { rewind(); }

    void rewind() { setp(storage.data(), storage.data() + storage.size()); }
    std::string_view line() const { return {pbase(), static_cast<std::size_t>(pptr() - pbase())}; }

private:
    int_type overflow(int_type ch) override
    {
        rewind();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            sputc(traits_type::to_char_type(ch));
        }
        return traits_type::not_eof(ch);
    }

    std::array<char, 256> storage{};
};

struct PlainDate
{
    int day;
    int month;
    int year;
};

std::ostream& operator<<(std::ostream& stream, const PlainDate& date)
{
    return stream << date.day << '/' << date.month << '/' << date.year;
}

enum class Kind
{
    book,
    periodical,
    media
};

struct PlainAuthor
{
    std::string family;
    std::string given;
    PlainDate birth;
};

// One case: the fields of a line, as plain values for the baseline and as the
// arguments the work is built from. tail holds the kind's own fields.
struct Case
{
    std::string name;
    Kind kind;
    PlainAuthor author;
    bool withAuthor;
    std::string title;
    PlainDate published;
    int length;
    std::vector<int> tail;
};

std::vector<Case> makeCases()
{
    const PlainAuthor author{"Ostrell", "Talun", {10, 10, 270}};
    // What a work without an author writes in the author's three fields.
    const PlainAuthor none{"n/a", "n/a", {0, 0, 0}};
    // clang-format off
    return {
        {"Livre/author", Kind::book, author, true, "Treasons", {1, 1, 304}, 100, {0}},
        {"Livre/no_author", Kind::book, none, false, "Treasons", {1, 1, 304}, 100, {0}},
        {"Periodique/no_author", Kind::periodical, none, false, "Journal", {1, 2, 3}, 100, {5, 3, 0}},
        {"Multimedia/author", Kind::media, author, true, "The sound of ...", {12, 11, 2017}, 90, {2}},
        {"Multimedia/no_author", Kind::media, none, false, "The sound of ...", {12, 11, 2017}, 90, {2}},
    };
    // clang-format on
}

Date toDate(const PlainDate& date)
{
    return {date.day, date.month, date.year};
}

std::unique_ptr<Ouvrage> makeWork(const Case& c, Auteur* author)
{
    Auteur* const credited = c.withAuthor ? author : nullptr;
    const Date published = toDate(c.published);
    switch (c.kind) {
    case Kind::book:
        return std::make_unique<Livre>(credited, c.title, published,
                                       static_cast<TypeLivre>(c.tail[0]), c.length);
    case Kind::periodical:
        return std::make_unique<Periodique>(c.title, c.tail[0], published, c.length, c.tail[1],
                                            static_cast<Periodicite>(c.tail[2]));
    case Kind::media:
        break;
    }
    return std::make_unique<Multimedia>(credited, c.title, static_cast<TypeMedia>(c.tail[0]),
                                        published, c.length);
}

void writePlain(std::ostream& stream, const Case& c)
{
    stream << c.author.family << '\t' << c.author.given << '\t' << c.author.birth << '\t' << c.title
           << '\t' << c.published << '\t' << c.length;
    for (const int field : c.tail) {
        stream << '\t' << field;
    }
}

// Runs write(stream) once per iteration and reports the allocations it made.
template <typename Write> void measure(benchmark::State& state, Write write)
{
    LineBuffer buffer;
    std::ostream stream(&buffer);
    const std::size_t before = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        buffer.rewind();
        write(stream);
        benchmark::DoNotOptimize(buffer.line().data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_line"] = benchmark::Counter(
        static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

void workLine(benchmark::State& state, const Case& c)
{
    Auteur author(c.author.family, c.author.given, toDate(c.author.birth));
    const std::unique_ptr<Ouvrage> work = makeWork(c, &author);
    const Ouvrage& base = *work;
    measure(state, [&base](std::ostream& stream) { stream << base; });
}

void baselineLine(benchmark::State& state, const Case& c)
{
    measure(state, [&c](std::ostream& stream) { writePlain(stream, c); });
}

// The baseline is only a fair comparison if it writes the very same line.
bool sameLines(const Case& c)
{
    Auteur author(c.author.family, c.author.given, toDate(c.author.birth));
    LineBuffer work;
    std::ostream workStream(&work);
    workStream << *makeWork(c, &author);
    LineBuffer plain;
    std::ostream plainStream(&plain);
    writePlain(plainStream, c);
    return work.line() == plain.line();
}

double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

} // namespace

// Counting replacements of the global allocation functions; the array and
// aligned forms are not used by the code measured here. g++ 11 and later warn
// of free() on what "operator new" returned (-Wmismatched-new-delete), not
// seeing that this operator new is malloc's own.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size)
{
    ++allocations;
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): operator new is built on malloc
    if (void* const memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): pairs with operator new above
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): pairs with operator new above
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

int main(int argc, char** argv)
{
    for (const Case& sample : makeCases()) {
        if (!sameLines(sample)) {
            std::cerr << "the baseline writes another line than the work for " << sample.name
                      << '\n';
            return EXIT_FAILURE;
        }
        // The fastest repetition is the one least disturbed by the rest of the
        // machine: compare work and baseline on it.
        benchmark::RegisterBenchmark(("work/" + sample.name).c_str(), workLine, sample)
            ->ComputeStatistics("min", fastest);
        benchmark::RegisterBenchmark(("baseline/" + sample.name).c_str(), baselineLine, sample)
            ->ComputeStatistics("min", fastest);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
