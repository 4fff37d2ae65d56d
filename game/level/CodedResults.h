// CodedResults.h: what the player won on levels played from a code (a shared level, the day's
// level), each kept under a key of its own, apart from the pack's records in "LastSave".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/level/CalendarDate.h"

namespace slipway {

/// What a shared level is shown as in play, in place of a level's number.
constexpr const char* kSharedLabel = "Shared";

/// A level played from its code, as the game remembers it while it is played.
struct CodedPlay {
    std::string code;                 ///< the level's code, as EncodeLevelCode writes it
    std::optional<CalendarDate> day;  ///< the day whose level it is, for the day's level
    /// A win counts for the streak: the day's level, opened on its own day.
    bool countsForStreak = false;
};

/// Static operations on the stored results of coded levels.
class CodedResults {
public:
    CodedResults() = delete;  // deleted on purpose: static operations only

    /// The stored best of one level: "SharedBest:" and its code, an integer 0 to 3.
    static std::string BestKey(const std::string& code);
    /// The best stars won on the level of `code`, 0 when it was never won.
    static int32_t BestStars(const std::string& code);
    /// Keeps the better of the stored stars and `stars` for `play`'s level and, for the day's
    /// level won on its day, counts the day for the streak.
    static void RecordWin(const CodedPlay& play, int32_t stars);
};

/// Days in a row on which the day's level was won, each on its own day.
class DailyStreak {
public:
    DailyStreak() = delete;  // deleted on purpose: static operations only

    /// The days in a row, an integer.
    static constexpr const char* kCountKey = "DailyStreak";
    /// The last day counted, "YYYY-MM-DD".
    static constexpr const char* kDayKey = "DailyStreakDay";

    /// Counts `day`: one more when the last day counted is the day before, 1 after a gap (or
    /// with nothing stored), no change when it is `day` itself or a later day.
    static void Count(CalendarDate day);
    /// The streak as of `today`: the stored count while its last day is today or yesterday,
    /// else 0 (a day was missed).
    static int32_t On(CalendarDate today);
    /// The last day counted, if a readable one is stored.
    static std::optional<CalendarDate> LastDay();
};

}  // namespace slipway
