// DailyLevel.h: the level of the day: every date has one, the same on every machine and in
// every browser, drawn by the level generator from a seed made of the date alone.
#pragma once

#include <string>

#include "game/level/CalendarDate.h"
#include "game/level/CodedResults.h"
#include "game/level/LevelCode.h"

namespace slipway {

/// The difficulty wanted of a day's level, by the pack's measure (LevelDifficulty.h): the
/// middle of the pack.
constexpr double kDailyDifficulty = 9.5;
/// The band every day's level falls in, a point either way: the middle third of the pack's
/// difficulties.
constexpr double kDailyEasiest = 8.5, kDailyHardest = 10.5;

/// A day's level.
struct DailyLevel {
    CalendarDate day;
    CodedLevel level;
    std::string code;       ///< EncodeLevelCode(level)
    double difficulty = 0;  ///< RateDifficulty's rating
};

/// The level of `day`: ships by the pack's rules, winnable with 3 stars, of a middle difficulty;
/// its exit stands on another side of the board than the three days before and after it.
DailyLevel LevelOfTheDay(CalendarDate day);

/// How the day's level is played: its code, its day, and whether a win counts for the streak
/// (`day` is `today`).
CodedPlay DailyPlay(const DailyLevel& daily, CalendarDate today);

/// What the day's level is shown as in play: "Today" on its day, "Daily" on another.
std::string DailyLabel(CalendarDate day, CalendarDate today);

}  // namespace slipway
