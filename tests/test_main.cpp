// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// GoogleTest's main, but for its exit status where every test that ran was
// skipped and none failed: 77, which ctest reads as a skip (SKIP_RETURN_CODE).
// ctest tells a skip from a pass by that status alone, never by what a test
// prints: a test that skips and then fails (a skip in SetUp, a failure in
// TearDown) fails, and exits with 1.
#include <gtest/gtest.h>

namespace {

constexpr int skippedStatus = 77;

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (status == 0 && tests.test_to_run_count() > 0 &&
        tests.skipped_test_count() == tests.test_to_run_count()) {
        return skippedStatus;
    }
    return status;
}
