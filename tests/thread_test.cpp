// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// Threads that use the model at once: each builds, copies, assigns, writes and
// deletes works of its own on a stream of its own, while all of them read one
// shared author and shared const works. Each thread's bytes must be what one
// thread alone writes; under ThreadSanitizer, any state that the model shared
// behind the caller's back, written by one thread and read by another, fails
// the test.
#include <catalogue/Auteur.h>
#include <catalogue/Date.h>
#include <catalogue/Livre.h>
#include <catalogue/Multimedia.h>
#include <catalogue/Ouvrage.h>
#include <catalogue/Periodique.h>

#include "text.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::size_t threadCount = 8;
constexpr int rounds = 100;

TEST(Threads, WriteTheirOwnWorksWhileSharingAnAuthorAndConstWorks)
{
    Auteur author("Verne", "Jules", Date(8, 2, 1828));
    const Livre book(&author, "Vingt mille lieues", Date(20, 3, 1869), TypeLivre::roman, 448);
    const Periodique issue("Le Tour", 12, Date(1, 7, 1903), 16, 4, Periodicite::quotidien);
    const Multimedia film(&author, "Nautilus", TypeMedia::film, Date(5, 5, 1954), 127);

    const auto writeRound = [&](std::ostream& out) {
        // Built anew, copied, assigned through the base and deleted through it.
        const std::unique_ptr<Ouvrage> built = std::make_unique<Multimedia>(
            &author, "Nautilus", TypeMedia::film, Date(5, 5, 1954), 127);
        Livre copy(book);
        Ouvrage& base = copy;
        // NOLINTNEXTLINE(cppcoreguidelines-slicing): the base's assignment copies its fields
        base = issue;
        const std::unique_ptr<Ouvrage> copied = std::make_unique<Periodique>(issue);
        out << author << '\n'
            << book << '\n'
            << *copied << '\n'
            << *built << '\n'
            << copy << '\n'
            << film << '\n';
    };
    std::ostringstream alone;
    for (int round = 0; round < rounds; ++round) {
        writeRound(alone);
    }

    std::vector<std::string> written(threadCount);
    std::vector<std::thread> threads;
    threads.reserve(threadCount);
    for (std::string& bytes : written) {
        threads.emplace_back([&writeRound, &bytes] {
            std::ostringstream out;
            for (int round = 0; round < rounds; ++round) {
                writeRound(out);
            }
            bytes = out.str();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    for (const std::string& bytes : written) {
        EXPECT_EQ(bytes, alone.str());
    }
    EXPECT_EQ(text(book), "Verne\tJules\t8/2/1828\tVingt mille lieues\t20/3/1869\t448\t0");
}

} // namespace
