// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Multimedia.h>
#include <catalogue/Ouvrage.h>
#include <catalogue/Periodique.h>

#include "case_name.h"
#include "text.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Compiles only while the base's assignment and print are virtual: override
// fails on a function that is not.
class OverrideProbe : public Ouvrage
{
public:
    using Ouvrage::Ouvrage;
    OverrideProbe(const OverrideProbe&) = default;
    // The override below takes an Ouvrage, so it is not this class's copy assignment, which is
    // defaulted separately here.
    OverrideProbe& operator=(const OverrideProbe&) = default;
    ~OverrideProbe() override = default;
    // NOLINTNEXTLINE(cppcoreguidelines-c-copy-assignment-signature,misc-unconventional-assign-operator): the base's signature is the point
    Ouvrage& operator=(const Ouvrage& other) override { return Ouvrage::operator=(other); }

private:
    // Calling the base's print requires it to be reachable from a derived class; with the
    // assertion below that it is not public, this pins it as protected.
    void print(std::ostream& stream) const override { Ouvrage::print(stream); }
};

// Whether outside code can call print on a Work: works are written only
// through the output operator.
template <typename Work, typename = void> struct HasPublicPrint : std::false_type
{
};
// Chosen only when the call to print compiles here, outside the classes. Access is checked during
// substitution, so a private or protected print discards this specialization without an error and
// leaves the false primary template.
template <typename Work>
struct HasPublicPrint<
    Work, std::void_t<decltype(std::declval<const Work&>().print(std::declval<std::ostream&>()))>>
    : std::true_type
{
};
// A class with no print at all would also give false; OverrideProbe is what shows that Ouvrage has
// one.
static_assert(!HasPublicPrint<Ouvrage>::value, "Ouvrage::print is public");
static_assert(!HasPublicPrint<Livre>::value, "Livre::print is public");
static_assert(!HasPublicPrint<Periodique>::value, "Periodique::print is public");
static_assert(!HasPublicPrint<Multimedia>::value, "Multimedia::print is public");

// The one author that the sample works point to; it lives until the tests end.
Auteur* ostrell()
{
    // Built on the first call, so it is ready whenever lineCases() is evaluated, and its address
    // stays the same, which lets tests compare author pointers.
    static Auteur author("Ostrell", "Talun", Date(10, 10, 270));
    return &author;
}

struct LineCase
{
    const char* name;
    // Held through the base so that rows of different kinds share one type, and shared so that
    // copies of a row refer to the same work.
    std::shared_ptr<const Ouvrage> work;
    const char* expected;
};

// Shown by the test runner in place of the row's bytes.
void PrintTo(const LineCase& row, std::ostream* out)
{
    *out << row.name;
}

// Work is named by the caller and the arguments are deduced by value, so a title literal arrives
// as a const char pointer. The shared pointer remembers how to destroy a Work even after its
// conversion to the base.
template <typename Work, typename... Arguments>
std::shared_ptr<const Ouvrage> make(Arguments... arguments)
{
    return std::make_shared<const Work>(arguments...);
}

// The ten rows use each enumerator of the three kinds once, giving the last fields 0 to 2, 0 to 2
// and 0 to 3. The expected order is author, title, date, length, then the kind's own fields:
// DailyPeriodical is built with issue 5 before length 100, but its line ends in 100, 5, 3, 0. The
// comic shows that an empty title leaves two tabs together and that the constructor does not
// correct the date 0/13/-5.
std::vector<LineCase> lineCases()
{
    return {
        {"BookByAuthor", make<Livre>(ostrell(), "Treasons", Date(1, 1, 304), TypeLivre::roman, 100),
         "Ostrell\tTalun\t10/10/270\tTreasons\t1/1/304\t100\t0"},
        {"BookWithoutAuthor",
         make<Livre>(nullptr, "Atlas", Date(2, 3, 1999), TypeLivre::documentaire, 12),
         "n/a\tn/a\t0/0/0\tAtlas\t2/3/1999\t12\t1"},
        {"ComicWithEmptyTitle", make<Livre>(ostrell(), "", Date(0, 13, -5), TypeLivre::BD, -4),
         "Ostrell\tTalun\t10/10/270\t\t0/13/-5\t-4\t2"},
        {"DailyPeriodical",
         make<Periodique>("Journal", 5, Date(1, 2, 3), 100, 3, Periodicite::quotidien),
         "n/a\tn/a\t0/0/0\tJournal\t1/2/3\t100\t5\t3\t0"},
        {"MonthlyPeriodical", make<Periodique>("Revue", 0, Date(), 0, 0, Periodicite::mensule),
         "n/a\tn/a\t0/0/0\tRevue\t0/0/0\t0\t0\t0\t1"},
        {"YearlyPeriodicalWithNegativeCounts",
         make<Periodique>("Annales", -1, Date(31, 12, 2020), 640, -7, Periodicite::annuel),
         "n/a\tn/a\t0/0/0\tAnnales\t31/12/2020\t640\t-1\t-7\t2"},
        {"FilmByAuthor",
         make<Multimedia>(ostrell(), "Reel", TypeMedia::film, Date(5, 5, 1950), 120),
         "Ostrell\tTalun\t10/10/270\tReel\t5/5/1950\t120\t0"},
        {"SeriesWithoutAuthor",
         make<Multimedia>(nullptr, "Saga", TypeMedia::serie, Date(1, 1, 2001), 45),
         "n/a\tn/a\t0/0/0\tSaga\t1/1/2001\t45\t1"},
        {"Album",
         make<Multimedia>(ostrell(), "The sound of ...", TypeMedia::album, Date(12, 11, 2017), 90),
         "Ostrell\tTalun\t10/10/270\tThe sound of ...\t12/11/2017\t90\t2"},
        {"AudioBook",
         make<Multimedia>(ostrell(), "Read aloud", TypeMedia::autiolivre, Date(9, 9, 2009), 600),
         "Ostrell\tTalun\t10/10/270\tRead aloud\t9/9/2009\t600\t3"},
    };
}

// Empty because the row supplies what the test needs; it exists to run the test once per row.
class RecordLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(RecordLine, IsWrittenThroughTheBase)
{
    // The static type is Ouvrage, so the kind's own fields appear only if print is dispatched
    // virtually.
    EXPECT_EQ(text(*GetParam().work), GetParam().expected);
}

// GoogleTest requires the names that CaseName() produces to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, RecordLine, testing::ValuesIn(lineCases()), CaseName());

// Checked as the tests run, not as they compile, so that such a change fails
// here, naming itself, while the tree builds and abi.layout names every fact
// of the released headers that changed.
TEST(Ouvrage, EnumerationsAreOfIntAndDestructorsVirtual)
{
    EXPECT_TRUE((std::is_same_v<std::underlying_type_t<TypeLivre>, int>))
        << "TypeLivre's underlying type is no longer int";
    EXPECT_TRUE((std::is_same_v<std::underlying_type_t<Periodicite>, int>))
        << "Periodicite's underlying type is no longer int";
    EXPECT_TRUE((std::is_same_v<std::underlying_type_t<TypeMedia>, int>))
        << "TypeMedia's underlying type is no longer int";
    EXPECT_TRUE(std::has_virtual_destructor_v<Date>) << "Date's destructor is no longer virtual";
    EXPECT_TRUE(std::has_virtual_destructor_v<Auteur>)
        << "Auteur's destructor is no longer virtual";
    EXPECT_TRUE(std::has_virtual_destructor_v<Ouvrage>)
        << "Ouvrage's destructor is no longer virtual";
}

TEST(Ouvrage, OutputReturnsTheStreamAndAddsNothing)
{
    const Livre book(nullptr, "T", Date(1, 1, 1), TypeLivre::roman, 1);
    std::ostringstream out;
    // Chaining the closing bracket needs the stream to be returned, and the brackets reveal any
    // space or newline written around the record.
    out << '[' << book << ']';
    EXPECT_EQ(out.str(), "[n/a\tn/a\t0/0/0\tT\t1/1/1\t1\t0]");
}

// Each output operator is declared at global scope as well as a friend, so
// that ordinary lookup finds it and not only argument-dependent lookup.
TEST(Ouvrage, OutputOperatorsAreFoundAtGlobalScope)
{
    const Livre book(ostrell(), "T", Date(1, 1, 1), TypeLivre::BD, 1);
    // The leading :: on the calls below turns off argument-dependent lookup, so an operator
    // declared only as a friend would not compile.
    std::ostringstream out;
    ::operator<<(out, Date(1, 2, 3)) << '|';
    ::operator<<(out, *ostrell()) << '|';
    ::operator<<(out, static_cast<const Ouvrage&>(book));
    EXPECT_EQ(out.str(),
              "1/2/3|Ostrell\tTalun\t10/10/270|Ostrell\tTalun\t10/10/270\tT\t1/1/1\t1\t2");
}

// Work is deduced as the concrete kind, so the copy is not sliced. Comparing author addresses
// shows that the author is shared rather than duplicated; comparing lines covers the kind's own
// fields.
template <typename Work> void expectCopyAlike(const Work& source)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
    const Work copy(source);
    EXPECT_EQ(copy.get_auteur(), source.get_auteur());
    EXPECT_EQ(text(copy), text(source));
}

TEST(Ouvrage, CopiesShareTheAuthorAndPrintTheSameLine)
{
    // The last enumerator of each kind is used, so a category, period or type lost in copying and
    // left at zero would change the line.
    expectCopyAlike(Livre(ostrell(), "Treasons", Date(1, 1, 304), TypeLivre::BD, 100));
    expectCopyAlike(Periodique("Journal", 5, Date(1, 2, 3), 100, 3, Periodicite::annuel));
    expectCopyAlike(Multimedia(ostrell(), "Reel", TypeMedia::autiolivre, Date(5, 5, 1950), 120));
}

TEST(Ouvrage, OwnAssignmentCopiesTheDerivedFields)
{
    Livre target(nullptr, "Old", Date(), TypeLivre::roman, 1);
    // Both sides are Livre, so this picks Livre's own assignment, which must carry the category
    // over as well, unlike assignment through the base.
    target = Livre(ostrell(), "New", Date(1, 2, 3), TypeLivre::BD, 7);
    EXPECT_EQ(target.get_categorie(), TypeLivre::BD);
    EXPECT_EQ(text(target), "Ostrell\tTalun\t10/10/270\tNew\t1/2/3\t7\t2");
}

// Assignment through an Ouvrage& copies the four base fields and keeps the
// target's own kind and fields.
// NOLINTBEGIN(cppcoreguidelines-slicing): copying only the base part is the behaviour under test
TEST(Ouvrage, AssignmentThroughTheBaseKeepsTheTargetsKind)
{
    // Declared before the works that point to it, so it is destroyed after them.
    Auteur other("Vale", "Ines", Date(2, 2, 1900));

    // The category BD is 2 and the source's roman is 0, so a final 2 after the assignment proves
    // that the category was left alone.
    Livre book(&other, "Target", Date(9, 9, 9), TypeLivre::BD, 1);
    static_cast<Ouvrage&>(book) =
        Livre(ostrell(), "Source", Date(1, 1, 304), TypeLivre::roman, 100);
    EXPECT_EQ(book.get_auteur(), ostrell());
    EXPECT_EQ(text(book), "Ostrell\tTalun\t10/10/270\tSource\t1/1/304\t100\t2");

    // The source may be another kind: its length 40 arrives, while its issue 5 and article count 3
    // have no place in a book and are dropped.
    static_cast<Ouvrage&>(book) =
        Periodique("Journal", 5, Date(1, 2, 3), 40, 3, Periodicite::mensule);
    // A null author is copied too, replacing the one from the previous assignment.
    EXPECT_EQ(book.get_auteur(), nullptr);
    EXPECT_EQ(text(book), "n/a\tn/a\t0/0/0\tJournal\t1/2/3\t40\t2");

    Periodique periodical("Revue", 8, Date(), 10, 20, Periodicite::annuel);
    static_cast<Ouvrage&>(periodical) =
        Multimedia(&other, "Reel", TypeMedia::serie, Date(5, 5, 5), 60);
    // The duration 60 lands in the length field, followed by the periodical's own 8, 20 and 2. The
    // author shows although the periodical was built without one.
    EXPECT_EQ(text(periodical), "Vale\tInes\t2/2/1900\tReel\t5/5/5\t60\t8\t20\t2");

    Multimedia item(nullptr, "Item", TypeMedia::autiolivre, Date(), 0);
    Ouvrage& base = item;
    // The assignment must return the target itself. The book still holds the Journal fields from
    // above, so the line checked next depends on the order of these steps.
    EXPECT_EQ(&(base = book), &base);
    EXPECT_EQ(text(item), "n/a\tn/a\t0/0/0\tJournal\t1/2/3\t40\t3");
}
// NOLINTEND(cppcoreguidelines-slicing)

class TracedWork : public Ouvrage
{
public:
    // Keeps the address of flag, which must therefore outlive the object, since the destructor
    // writes to it.
    explicit TracedWork(bool& flag)
        : Ouvrage(ostrell(), "Traced", Date(1, 1, 1), 1), destroyed(&flag)
    {
    }
    // Copying is disabled because two objects would report to the same flag.
    TracedWork(const TracedWork&) = delete;
    TracedWork& operator=(const TracedWork&) = delete;
    ~TracedWork() override { *destroyed = true; }

private:
    // As each kind of work does, keeps the base's assignment from being hidden.
    using Ouvrage::operator=;

    bool* destroyed;
};

TEST(Ouvrage, DeletionThroughTheBaseRunsTheDerivedDestructor)
{
    bool destroyed = false;
    // A raw pointer to the base, so that the delete below has only the virtual destructor to find
    // the derived class.
    const Ouvrage* work = new TracedWork(destroyed);
    delete work; // NOLINT(cppcoreguidelines-owning-memory): deletion through the base is under test
    EXPECT_TRUE(destroyed);
    // Works do not own their author: after the deletion it must still be readable.
    EXPECT_EQ(ostrell()->get_nom(), "Ostrell");
}

// In the accessor tests, every field holds a value of its own and no
// enumerator is the zero one, so that an accessor returning another field or a
// default is caught.
TEST(Ouvrage, BookAccessors)
{
    const Livre book(ostrell(), "Treasons", Date(1, 2, 304), TypeLivre::documentaire, 100);
    EXPECT_EQ(book.get_auteur(), ostrell());
    EXPECT_EQ(book.get_titre(), "Treasons");
    EXPECT_EQ(text(book.get_parution()), "1/2/304");
    EXPECT_EQ(book.get_nbPage(), 100);
    // Asked again through the base's type, which would expose a getter redeclared in Livre that
    // gives a different answer.
    EXPECT_EQ(static_cast<const Ouvrage&>(book).get_nbPage(), 100);
    EXPECT_EQ(book.get_categorie(), TypeLivre::documentaire);
    // A second enumerator rules out a getter that returns one fixed value; the other kinds' tests
    // do the same.
    EXPECT_EQ(Livre(nullptr, "", Date(), TypeLivre::BD, 0).get_categorie(), TypeLivre::BD);
}

TEST(Ouvrage, PeriodicalAccessors)
{
    // Issue 5, length 40 and article count 3 all differ, so swapped constructor arguments or
    // getters would fail below.
    const Periodique periodical("Journal", 5, Date(6, 7, 8), 40, 3, Periodicite::mensule);
    EXPECT_EQ(periodical.get_auteur(), nullptr);
    EXPECT_EQ(periodical.get_titre(), "Journal");
    EXPECT_EQ(text(periodical.get_parution()), "6/7/8");
    EXPECT_EQ(periodical.get_nbPage(), 40);
    EXPECT_EQ(periodical.get_nParution(), 5);
    EXPECT_EQ(periodical.get_nbArticles(), 3);
    EXPECT_EQ(periodical.get_periode(), Periodicite::mensule);
    EXPECT_EQ(Periodique("", 0, Date(), 0, 0, Periodicite::annuel).get_periode(),
              Periodicite::annuel);
}

TEST(Ouvrage, MultimediaAccessors)
{
    const Multimedia item(ostrell(), "Reel", TypeMedia::serie, Date(5, 6, 1950), 120);
    EXPECT_EQ(item.get_auteur(), ostrell());
    EXPECT_EQ(item.get_titre(), "Reel");
    EXPECT_EQ(text(item.get_parution()), "5/6/1950");
    // The duration is the base's length under another name, as the assignment test shows when 60
    // becomes a periodical's length.
    EXPECT_EQ(item.get_duree(), 120);
    EXPECT_EQ(item.get_type(), TypeMedia::serie);
    EXPECT_EQ(Multimedia(nullptr, "", TypeMedia::autiolivre, Date(), 0).get_type(),
              TypeMedia::autiolivre);
}

} // namespace
