// ProgressTest.cpp: runs of the real binary on one data folder keep every earlier win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

const std::string kFixtures = std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures/";

// One record of the stored progress, as the test reads it back.
struct Record {
    bool complete = false;
    bool locked = false;
    int stars = 0;
    bool operator==(const Record&) const = default;
};

class ProgressRuns : public ::testing::Test {
protected:
    // `slipway play` on a fixture pack, reporting; returns the report.
    engine::Json Play(const std::string& pack, int level, const std::string& moves) {
        const ProgramRun run =
            RunProgram("slipway", "play --level " + std::to_string(level) + " --moves " + moves +
                                      " --report --assets " + kFixtures + pack + " --data-dir " +
                                      data.Path().string());
        EXPECT_EQ(run.code, 0) << run.out;
        return engine::TryParseJson(run.out).value_or(engine::Json());
    }
    // The stored records, as the last report gave them.
    static std::vector<Record> Stored(const engine::Json& report) {
        std::vector<Record> records;
        if (!report.contains("lastSave") || !report["lastSave"].is_string()) return records;
        const auto saved = engine::ParseJson(report["lastSave"].get<std::string>());
        for (auto& r : saved["levels"])
            records.push_back(
                {r["isComplete"].get<bool>(), r["isLocked"].get<bool>(), r["stars"].get<int>()});
        return records;
    }
    engine::testing::TempFolder data;
};

TEST_F(ProgressRuns, EveryEarlierWinIsKeptAndAWorseResultLowersNothing) {
    // A smaller pack first: its save holds two records.
    engine::Json report = Play("play-assets", 1, "r,down,right");
    EXPECT_EQ(report["outcome"], "won");

    // A pack of three: the shorter stored list gets its missing records, and keeps its win.
    report = Play("progress-assets", 3, "right,right");
    EXPECT_EQ(report["outcome"], "won");
    EXPECT_EQ(Stored(report),
              (std::vector<Record>{{true, false, 3}, {false, true, 0}, {true, false, 3}}));

    report = Play("progress-assets", 1, "down,up,left,right");
    EXPECT_EQ(report["stars"], 3);
    report = Play("progress-assets", 1, "left,right");  // a worse win of the same level
    EXPECT_EQ(report["stars"], 2);
    const std::vector<Record> best = {{true, false, 3}, {false, true, 0}, {true, false, 3}};
    EXPECT_EQ(Stored(report), best) << "the better rating stays";

    // A lost level and a level opened directly save nothing over the record.
    report = Play("progress-assets", 2, "right");
    EXPECT_EQ(report["outcome"], "lost");
    EXPECT_EQ(Stored(report), best);
    for (const char* opened : {"--level 2", "--scene Game"}) {
        const ProgramRun run = RunProgram(
            "slipway", std::string("--headless --frames 30 ") + opened + " --assets " + kFixtures +
                           "progress-assets" + " --data-dir " + data.Path().string());
        EXPECT_EQ(run.code, 0) << opened << "\n" << run.out;
    }
    report = Play("progress-assets", 3, "right,right");
    EXPECT_EQ(Stored(report), best);
}

}  // namespace
}  // namespace slipway
