// SoakTest.cpp: a short soak through the real binary: random levels from the menu with random
// moves end with no logged error and, under the sanitizer build, no leak (./do soak runs 10,000).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/json/Json.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace {

TEST(Soak, RandomLevelsFromTheMenuLogNoErrorAndLeakNothing) {
    engine::testing::TempFolder data;
    const unsigned seed = std::random_device{}();
    const slipway::testing::ProgramRun run = slipway::testing::RunProgram(
        "slipway_soak", "60 " + std::to_string(seed) + " " + data.Path().string());
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + run.out);
    EXPECT_EQ(run.code, 0);
    ASSERT_NE(run.out.find('{'), std::string::npos);
    const auto report = engine::ParseJson(run.out.substr(run.out.find('{')));
    EXPECT_EQ(report["levels"], 60);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["boardsAfterEscape"], 0);
    EXPECT_GT(report["frames"].get<long long>(), 60 * 60) << "each level runs at least a second";
}

}  // namespace
