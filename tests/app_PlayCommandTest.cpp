// app_PlayCommandTest.cpp: `slipway play` through the real binary: reports and outcomes (bad
// input: cli_bad_input_test.cpp).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"

namespace {
// Runs the built program as a child process and judges it by its exit code and printed text. Each
// test passes an argument line to Slipway, which adds a data folder, waits for the end and returns
// both results. The play tests parse the whole output as JSON, so a stray line, even on stderr,
// fails them.
struct SlipwayRun {
    int code;
    std::string out;
};

// Runs slipway with `args` (stderr folded into the output) and a fresh data folder.
SlipwayRun Slipway(const std::string& args) {
    static int runs = 0;
    // The process id keeps test programs running side by side apart, and the counter separates
    // runs within one of them.
    const auto data =
        std::filesystem::temp_directory_path() /
        ("slipway-play-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
    // Process ids come round again, so a folder left by an earlier, interrupted run may bear this
    // name.
    std::filesystem::remove_all(data);
    const std::string command = std::string(SLIPWAY_BINARY_DIR) + "/slipway " + args +
                                " --data-dir " + data.string() + " 2>&1";
    // Exit codes are never negative, so -1 marks a run that could not start or did not exit
    // normally.
    SlipwayRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    // pclose waits for the program to end, so the folder is removed only when it is no longer in
    // use.
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(data);
    return run;
}

const std::string kAssets =
    std::string(" --assets ") + SLIPWAY_SOURCE_DIR + "/tests/fixtures/play-assets";
}  // namespace

TEST(PlayCommand, WinsAndReportsEveryField) {
    SlipwayRun run = Slipway("play --level 1 --moves r,down,right --report" + kAssets);
    ASSERT_EQ(run.code, 0) << run.out;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["outcome"], "won");
    EXPECT_EQ(report["level"], 1);
    // The two counts differ: steps covers all three moves, while the text shown to the player says
    // 2.
    EXPECT_EQ(report["steps"], 3);
    EXPECT_EQ(report["coinsStart"], 1);
    EXPECT_EQ(report["coinsLeft"], 0);
    EXPECT_EQ(report["stars"], 3);
    EXPECT_EQ(report["stepsText"], "2");
    EXPECT_EQ(report["resultText"],
              "Your time is " + report["timeText"].get<std::string>() + "s you made 2 steps");
    // The save is JSON held in a string inside the report, so it needs a second parse.
    auto saved = nlohmann::json::parse(report["lastSave"].get<std::string>());
    EXPECT_EQ(saved["levels"][0]["isComplete"], true);
    EXPECT_EQ(saved["levels"][0]["stars"], 3);
}

TEST(PlayCommand, LostAndStillPlayingOutcomes) {
    SlipwayRun lost = Slipway("play --level 2 --moves right --report" + kAssets);
    // A lost or unfinished game still exits with 0; only the report tells the outcome.
    ASSERT_EQ(lost.code, 0) << lost.out;
    auto report = nlohmann::json::parse(lost.out);
    EXPECT_EQ(report["outcome"], "lost");
    // On a mutable json, operator[] adds a missing key as null, so these checks accept a field
    // that is null or left out.
    EXPECT_TRUE(report["stars"].is_null());
    EXPECT_TRUE(report["resultText"].is_null());
    EXPECT_TRUE(report["lastSave"].is_null());

    SlipwayRun idle = Slipway("play --level 1 --max-seconds 1 --fps 30 --report" + kAssets);
    ASSERT_EQ(idle.code, 0) << idle.out;
    EXPECT_EQ(nlohmann::json::parse(idle.out)["outcome"], "playing");
}

TEST(SlipwayBinary, VersionPrintsTheAppVersion) {
    SlipwayRun run = Slipway("--version");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, "slipway " + engine::Application::version() + "\n");
}
