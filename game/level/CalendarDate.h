// CalendarDate.h: a day of the calendar, as the daily level and its streak count days.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slipway {

/// A day of the proleptic Gregorian calendar, years 1 to 9999.
struct CalendarDate {
    int32_t year = 1970, month = 1, day = 1;

    /// Days since 1970-01-01 (negative before it).
    int64_t DayNumber() const;
    static CalendarDate FromDayNumber(int64_t days);
    /// The day `days` later (earlier when negative).
    CalendarDate Plus(int64_t days) const { return FromDayNumber(DayNumber() + days); }
    /// "YYYY-MM-DD".
    std::string Text() const;
    /// "12 May 2025": for the screen.
    std::string Spoken() const;
    /// "12 May", "26 Dec": the month in three letters.
    std::string DayAndMonth() const;

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

/// Reads "YYYY-MM-DD" (four digits, two, two; a day the month has). Throws engine::ArgumentError
/// naming the text and what is wrong.
CalendarDate ParseCalendarDate(std::string_view text);

/// Today on this machine's calendar (its local time). SLIPWAY_TODAY=YYYY-MM-DD names another
/// day, for tests and for trying a day's level; a text that is no date is passed over with a
/// warning.
CalendarDate Today();

}  // namespace slipway
