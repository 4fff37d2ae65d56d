// DailyCommandTest.cpp: the day's level through the binaries: slipway-levels daily prints its
// code, slipway play --daily plays it, and days won in a row make a stored streak.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using ::testing::HasSubstr;
using testing::ProgramRun;

ProgramRun Levels(const std::string& args) { return testing::RunProgram("slipway-levels", args); }

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

/// The day's code and its 3-star moves.
struct Day {
    std::string code, moves;
};
Day DayOf(const std::string& date) {
    const ProgramRun daily = Levels("daily " + date);
    EXPECT_EQ(daily.code, 0) << daily.out;
    Day day{FirstLine(daily.out), ""};
    const std::string solved = Levels("solve --code " + day.code).out;
    const size_t list = solved.find(": ", solved.find("3 stars: ") + 8) + 2;
    day.moves = solved.substr(list, solved.find('\n', list) - list);
    return day;
}

TEST(DailyPlay, DaysWonInARowOnTheirOwnDaysMakeTheStreak) {
    engine::testing::TempFolder data;
    // Plays `date`'s level with its 3-star moves, on `today`.
    const auto play = [&](const std::string& date, const std::string& today) {
        const ProgramRun run = testing::RunCommand(
            "SLIPWAY_TODAY=" + today + " " + SLIPWAY_BINARY_DIR + "/slipway play --daily " + date +
            " --moves " + DayOf(date).moves + " --report --data-dir " + data.Path().string());
        EXPECT_EQ(run.code, 0) << run.out;
        return engine::ParseJson(run.out);
    };
    engine::Json report = play("2026-03-01", "2026-03-01");
    EXPECT_EQ(report["outcome"], "won");
    EXPECT_EQ(report["stars"], 3);
    EXPECT_TRUE(report["lastSave"].is_null()) << "the day's win is not the pack's progress";
    EXPECT_EQ(report["coded"]["code"], DayOf("2026-03-01").code);
    EXPECT_EQ(report["coded"]["best"], 3);
    EXPECT_EQ(report["coded"]["day"], "2026-03-01");
    EXPECT_EQ(report["coded"]["streak"], 1);

    EXPECT_EQ(play("2026-03-02", "2026-03-02")["coded"]["streak"], 2);
    // A day's level won on a later day keeps its stars but makes no streak; a day missed ends it.
    report = play("2026-03-03", "2026-03-04");
    EXPECT_EQ(report["coded"]["best"], 3);
    EXPECT_EQ(report["coded"]["streak"], 0);
    EXPECT_EQ(play("2026-03-04", "2026-03-04")["coded"]["streak"], 1);
}

TEST(DailyPlay, TheToolGivesEachDayItsOwnCodeAndRefusesWhatIsNoDate) {
    const ProgramRun days = Levels("daily 2026-03-30 --days 4");
    ASSERT_EQ(days.code, 0) << days.out;
    EXPECT_EQ(FirstLine(days.out), DayOf("2026-03-30").code);
    EXPECT_THAT(days.out, HasSubstr(DayOf("2026-04-02").code + "\n"));

    const struct {
        std::string args, says;
    } bad[] = {
        {"daily 2026-02-29", "\"2026-02-29\": February 2026 has 28 days"},
        {"daily 12/05/2026", "is not a date written YYYY-MM-DD"},
        {"daily", "YYYY-MM-DD"},
        {"daily 2026-03-01 --days 0", "--days"},
    };
    for (const auto& c : bad) {
        const ProgramRun run = Levels(c.args);
        EXPECT_EQ(run.code, 2) << c.args << ": " << run.out;
        EXPECT_THAT(run.out, HasSubstr(c.says)) << c.args;
    }
    engine::testing::TempFolder parent;
    const ProgramRun play = testing::RunProgram(
        "slipway", "play --daily 2026-13-01 --data-dir " + (parent / "data").string());
    EXPECT_EQ(play.code, 2) << play.out;
    EXPECT_THAT(play.out, HasSubstr("slipway: \"2026-13-01\": there is no month 13"));
    EXPECT_FALSE(std::filesystem::exists(parent / "data"));
}

}  // namespace
}  // namespace slipway
