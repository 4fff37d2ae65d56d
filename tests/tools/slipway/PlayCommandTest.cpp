// PlayCommandTest.cpp: `slipway play` through the real binary: reports and outcomes (bad
// input: tests/tools/cli/BadInputTest.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/json/Json.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace {
using slipway::testing::ProgramRun;

// Runs slipway with `args` (stderr folded into the output) and a fresh data folder.
ProgramRun Slipway(const std::string& args) {
    // The folder is new for each call, so a win saved by one run can't change what the next one
    // reports.
    engine::testing::TempFolder data;
    return slipway::testing::RunProgram("slipway", args + " --data-dir " + data.Path().string());
}

// Starts with a space because it is appended straight after the last argument.
const std::string kAssets =
    std::string(" --assets ") + SLIPWAY_SOURCE_DIR + "/tests/fixtures/play-assets";
}  // namespace

TEST(PlayCommand, WinsAndReportsEveryField) {
    ProgramRun run = Slipway("play --level 1 --moves r,down,right --report" + kAssets);
    ASSERT_EQ(run.code, 0) << run.out;
    // The whole output is parsed, stderr included, so a stray log line beside the report fails the
    // test.
    auto report = engine::ParseJson(run.out);
    EXPECT_EQ(report["outcome"], "won");
    EXPECT_EQ(report["level"], 1);
    // All three moves count here, while the displayed texts below are expected to say 2.
    EXPECT_EQ(report["steps"], 3);
    EXPECT_EQ(report["coinsStart"], 1);
    EXPECT_EQ(report["coinsLeft"], 0);
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["stepsText"], "2");
    // The time differs from run to run, so the expected sentence borrows the report's own
    // timeText.
    EXPECT_EQ(report["resultText"],
              "Your time is " + report["timeText"].get<std::string>() + "s you made 2 steps");
    // lastSave is a string that itself holds JSON, hence the second parse; level 1 is at index 0.
    auto saved = engine::ParseJson(report["lastSave"].get<std::string>());
    EXPECT_EQ(saved["levels"][0]["isComplete"], true);
    EXPECT_EQ(saved["levels"][0]["stars"], 3);
}

TEST(PlayCommand, LostAndStillPlayingOutcomes) {
    ProgramRun lost = Slipway("play --level 2 --moves right --report" + kAssets);
    // Losing is a normal outcome, so the exit code is still 0.
    ASSERT_EQ(lost.code, 0) << lost.out;
    auto report = engine::ParseJson(lost.out);
    EXPECT_EQ(report["outcome"], "lost");
    EXPECT_TRUE(report["stars"].is_null());
    EXPECT_TRUE(report["resultText"].is_null());
    EXPECT_TRUE(report["lastSave"].is_null());

    // With no moves given, the one-second limit ends the run while the level is still open.
    ProgramRun idle = Slipway("play --level 1 --max-seconds 1 --fps 30 --report" + kAssets);
    ASSERT_EQ(idle.code, 0) << idle.out;
    EXPECT_EQ(engine::ParseJson(idle.out)["outcome"], "playing");
}

TEST(SlipwayBinary, VersionPrintsTheAppVersion) {
    ProgramRun run = Slipway("--version");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, "slipway " + engine::Application::version() + "\n");
}

TEST(RunEnd, EveryKindOfRunEndsAsClosingTheWindowDoes) {
    // A level left unfinished when the run ends is reported as "GameExit", as in the window.
    struct Case {
        const char* what;
        // A trailing space marks the case that still needs the script's path: "--script " becomes
        // "--script <folder>/s.json" below.
        std::string args;
    };
    for (const Case& c : {Case{"play", "play --level 1 --max-seconds 1 --fps 30"},
                          Case{"a script", "--headless --level 1 --script "},
                          Case{"frames", "--headless --level 1 --frames 10"}}) {
        engine::testing::TempFolder data;
        const std::string script = (data / "s.json").string();
        engine::testing::WriteFile(script, R"([{"wait": 0.5}])");
        const std::string args = c.args.ends_with(' ') ? c.args + script : c.args;
        ProgramRun run = slipway::testing::RunProgram(
            "slipway", args + kAssets + " --data-dir " + data.Path().string());
        ASSERT_EQ(run.code, 0) << c.what << ": " << run.out;
        std::ifstream outbox(data / "analytics-outbox.jsonl");
        // Ends as the outbox's final line; if the file is missing or empty it stays empty, and the
        // check below fails.
        std::string line, last;
        while (std::getline(outbox, line)) last = line;
        EXPECT_NE(last.find("\"GameExit\""), std::string::npos) << c.what << ": " << last;
    }
}
