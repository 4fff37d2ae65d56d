// DailyLevelTest.cpp: the day's level: the calendar it counts days by, the level of each day
// (ships, 3 stars, a middle difficulty, unlike the days around it) and the streak of days won.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/MemoryPreferenceStore.h"
#include "game/level/CodedResults.h"
#include "game/level/DailyLevel.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelDifficulty.h"
#include "game/level/Slide.h"
#include "tests/support/in_use.h"
#include "tests/support/levels_pack.h"

namespace slipway {
namespace {

using ::testing::HasSubstr;

TEST(CalendarDate, DaysAreCountedFrom1970AndReadStrictly) {
    EXPECT_EQ(ParseCalendarDate("1970-01-01").DayNumber(), 0);
    EXPECT_EQ(ParseCalendarDate("2000-03-01").DayNumber(), 11017);
    EXPECT_EQ(ParseCalendarDate("1969-12-31").DayNumber(), -1);
    EXPECT_EQ(ParseCalendarDate("2024-02-28").Plus(1).Text(), "2024-02-29");
    EXPECT_EQ(ParseCalendarDate("2023-02-28").Plus(1).Text(), "2023-03-01");
    EXPECT_EQ(ParseCalendarDate("2099-12-31").Plus(1).Text(), "2100-01-01");
    EXPECT_EQ(ParseCalendarDate("0001-01-01").Text(), "0001-01-01");
    EXPECT_EQ(ParseCalendarDate("2025-05-12").Spoken(), "12 May 2025");
    EXPECT_EQ(ParseCalendarDate("2025-09-30").DayAndMonth(), "30 Sep");
    // Every day of four hundred years comes back from its number, one after another.
    CalendarDate day = ParseCalendarDate("1800-01-01");
    for (int64_t n = day.DayNumber(); n < day.DayNumber() + 146097; ++n) {
        const CalendarDate back = CalendarDate::FromDayNumber(n);
        ASSERT_EQ(back.DayNumber(), n) << back.Text();
        ASSERT_EQ(ParseCalendarDate(back.Text()), back);
    }

    const struct {
        const char* text;
        const char* says;
    } bad[] = {
        {"", "is not a date written YYYY-MM-DD"},
        {"2025-5-12", "is not a date written YYYY-MM-DD"},
        {"2025/05/12", "is not a date written YYYY-MM-DD"},
        {"2025-05-12x", "is not a date written YYYY-MM-DD"},
        {"+025-05-12", "is not a date written YYYY-MM-DD"},
        {"0000-05-12", "there is no year 0"},
        {"2025-13-01", "there is no month 13"},
        {"2025-00-01", "there is no month 0"},
        {"2025-02-29", "February 2025 has 28 days"},
        {"2025-04-31", "April 2025 has 30 days"},
        {"2025-04-00", "April 2025 has 30 days"},
    };
    for (const auto& c : bad) {
        try {
            ParseCalendarDate(c.text);
            ADD_FAILURE() << c.text;
        } catch (const engine::ArgumentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.says)) << c.text;
        }
    }
}

// The built code of the exit: which side of the board it stands on.
int32_t ExitSide(const Board& board) {
    for (int32_t r = 0; r < static_cast<int32_t>(board.size()); ++r)
        for (int32_t c = 0; c < static_cast<int32_t>(board[r].size()); ++c)
            if (board[r][c] == Exit) return ExitCodeAt(board, r, c);
    return 0;
}

// What a test asks of every day's level.
void ExpectAGoodDay(const DailyLevel& daily) {
    const std::string day = daily.day.Text();
    const CodedLevel& level = daily.level;
    const LevelReport report = CheckLevel(level.board, level.spawn, level.maxSteps);
    EXPECT_TRUE(report.Passed()) << day << ": "
                                 << (report.problems.empty() ? "" : report.problems[0]);
    EXPECT_EQ(report.minSteps[2], level.maxSteps) << day << ": 3 stars, in the target's steps";
    const double rated = RateDifficulty(level.board, level.spawn).difficulty;
    EXPECT_EQ(rated, daily.difficulty) << day;
    EXPECT_GE(rated, kDailyEasiest) << day;
    EXPECT_LE(rated, kDailyHardest) << day;
    EXPECT_EQ(ReadLevelCode(daily.code), level) << day;
}

TEST(DailyLevel, EachDayShipsIsOfAMiddleDifficultyAndDiffersFromTheDaysAroundIt) {
    const CalendarDate first = ParseCalendarDate("2026-02-20");  // across the end of February
    std::vector<DailyLevel> days;
    for (int i = 0; i < 21; ++i) days.push_back(LevelOfTheDay(first.Plus(i)));
    std::set<Board> boards;
    for (size_t i = 0; i < days.size(); ++i) {
        ExpectAGoodDay(days[i]);
        boards.insert(days[i].level.board);
        // The exit moves to another side each day, so a week holds four sides in turn.
        if (i > 0) {
            EXPECT_NE(ExitSide(days[i].level.board), ExitSide(days[i - 1].level.board));
        }
    }
    EXPECT_EQ(boards.size(), days.size()) << "two days share a board";
    // The same date gives the same level again.
    EXPECT_EQ(LevelOfTheDay(first.Plus(3)).code, days[3].code);
}

TEST(DailyLevel, TheMiddleBandIsTheMiddleThirdOfThePack) {
    std::vector<double> ratings;
    for (const testing::PackLevel& level : testing::LoadPack(testing::ShippedAssets()))
        ratings.push_back(RateDifficulty(level.board, level.spawn).difficulty);
    ASSERT_GE(ratings.size(), 60u);
    std::sort(ratings.begin(), ratings.end());
    const double third = ratings[ratings.size() / 3], twoThirds = ratings[2 * ratings.size() / 3];
    EXPECT_NEAR(kDailyEasiest, third, 0.3);
    EXPECT_NEAR(kDailyHardest, twoThirds, 0.3);
    EXPECT_GT(kDailyDifficulty - 0.5, kDailyEasiest) << "the generator's margin stays in the band";
    EXPECT_LT(kDailyDifficulty + 0.5, kDailyHardest);
}

// Drawing a day takes about a sixth of a second, a year a minute on one core: the days are
// drawn side by side. Under the sanitizers or coverage, ten times slower and more, a month across
// the year's end stands for the year.
#ifdef SLIPWAY_INSTRUMENTED
constexpr int kDaysToDraw = 31;
#else
constexpr int kDaysToDraw = 365;
#endif

std::vector<DailyLevel> DrawDays(CalendarDate first, int count) {
    std::vector<DailyLevel> days(static_cast<size_t>(count));
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> drawers;
    for (int t = 0; t < threads; ++t)
        drawers.emplace_back([&, t] {
            for (int i = t; i < count; i += threads)
                days[static_cast<size_t>(i)] = LevelOfTheDay(first.Plus(i));
        });
    for (std::thread& drawer : drawers) drawer.join();
    return days;
}

TEST(DailyLevel, AYearOfDaysIsEachAGoodDay) {
    const CalendarDate first = ParseCalendarDate(kDaysToDraw < 365 ? "2026-12-15" : "2026-01-01");
    const std::vector<DailyLevel> days = DrawDays(first, kDaysToDraw);
    std::set<Board> boards;
    for (const DailyLevel& daily : days) {
        ExpectAGoodDay(daily);
        boards.insert(daily.level.board);
    }
    EXPECT_EQ(boards.size(), days.size()) << "two days of the year share a board";
}

class DailyStreakTest : public ::testing::Test {
protected:
    CalendarDate Day(int n) { return ParseCalendarDate("2026-03-01").Plus(n); }
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse inUse{prefs};
};

TEST_F(DailyStreakTest, DaysWonInARowCountAndAMissedDayEndsTheStreak) {
    EXPECT_EQ(DailyStreak::On(Day(0)), 0) << "nothing stored";
    const struct {
        int won;  // the day counted
        int today, streak;
    } steps[] = {
        {0, 0, 1}, {0, 0, 1},              // the same day twice counts once
        {1, 1, 2}, {2, 2, 3}, {-1, 3, 3},  // an earlier day changes nothing
        {2, 3, 3},                         // yesterday's win still stands today
        {2, 4, 0},                         // a day missed: the streak is gone
        {5, 5, 1},                         // and starts again
        {6, 6, 2},
    };
    for (const auto& step : steps) {
        if (step.won >= 0) DailyStreak::Count(Day(step.won));
        EXPECT_EQ(DailyStreak::On(Day(step.today)), step.streak)
            << "day " << step.won << ", today " << step.today;
    }
    EXPECT_EQ(prefs.GetString(DailyStreak::kDayKey), "2026-03-07");
    EXPECT_EQ(prefs.GetInt(DailyStreak::kCountKey), 2);
}

TEST_F(DailyStreakTest, OnlyTheDaysLevelWonOnItsDayCountsAndItsBestIsKept) {
    const DailyLevel daily = LevelOfTheDay(Day(0));
    CodedResults::RecordWin(DailyPlay(daily, Day(1)), 2);  // won a day late
    EXPECT_EQ(DailyStreak::On(Day(1)), 0);
    EXPECT_EQ(CodedResults::BestStars(daily.code), 2);
    CodedResults::RecordWin(DailyPlay(daily, Day(0)), 1);
    EXPECT_EQ(DailyStreak::On(Day(0)), 1);
    EXPECT_EQ(CodedResults::BestStars(daily.code), 2) << "a worse win keeps the best";
    CodedResults::RecordWin(DailyPlay(daily, Day(0)), 3);
    EXPECT_EQ(CodedResults::BestStars(daily.code), 3);
    EXPECT_FALSE(prefs.HasKey("LastSave"));
}

TEST_F(DailyStreakTest, DamagedStoredValuesReadAsNoStreak) {
    prefs.SetString(DailyStreak::kDayKey, "yesterday");
    prefs.SetInt(DailyStreak::kCountKey, 40);
    EXPECT_EQ(DailyStreak::On(Day(0)), 0);
    DailyStreak::Count(Day(0));
    EXPECT_EQ(DailyStreak::On(Day(0)), 1) << "a new streak over the damaged one";

    prefs.SetString(DailyStreak::kDayKey, Day(0).Text());
    prefs.SetInt(DailyStreak::kCountKey, -7);
    EXPECT_EQ(DailyStreak::On(Day(0)), 0);
    DailyStreak::Count(Day(1));
    EXPECT_EQ(DailyStreak::On(Day(1)), 1);

    prefs.SetInt(CodedResults::BestKey("X"), 99);
    EXPECT_EQ(CodedResults::BestStars("X"), 3);
}

}  // namespace
}  // namespace slipway
