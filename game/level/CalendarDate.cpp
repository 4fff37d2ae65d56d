// CalendarDate.cpp: days counted from 1970 (the civil-from-days rule of H. Hinnant), the text
// forms, and today from the local clock.
#include "game/level/CalendarDate.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace slipway {

namespace {

// Converts between calendar dates and day numbers, and between dates and text. DayNumber and
// FromDayNumber are inverses built on the same 400-year eras, and Plus depends on both.
// ParseCalendarDate rejects days that do not exist, and Today uses it for the environment's date
// before falling back on the local clock.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table.
int32_t DaysIn(int32_t year, int32_t month) {
    constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::string TwoDigits(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

int64_t CalendarDate::DayNumber() const {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    const int64_t y = month <= 2 ? year - 1 : year;
    // Division truncates towards zero, so negative years are shifted first to round down: y = -1
    // gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Days before the month, counted from March: May is 2, and (153 * 2 + 2) / 5 = 61, the 31 of
    // March plus the 30 of April.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days. For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468, so the
    // result is 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDayNumber(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. On an era's last day, 146096 - 100 + 4 - 1 =
    // 145999 gives year 399, where a plain division would give 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the month formula: day 61 gives 307 / 153 = 2, which is May.
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int32_t>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    date.month = static_cast<int32_t>(shifted < 10 ? shifted + 3 : shifted - 9);
    date.year = static_cast<int32_t>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::string CalendarDate::Text() const {
    std::string y = std::to_string(year);
    while (y.size() < 4) y = "0" + y;
    return y + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

std::string CalendarDate::Spoken() const {
    return std::to_string(day) + " " + kMonthNames[month - 1] + " " + std::to_string(year);
}

std::string CalendarDate::DayAndMonth() const {
    return std::to_string(day) + " " + std::string(kMonthNames[month - 1]).substr(0, 3);
}

CalendarDate ParseCalendarDate(std::string_view text) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    // Gives -1 for a non-digit, which no run of digits can yield.
    const auto digits = [&](size_t from, size_t count) {
        int32_t n = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    // The length is tested first, so the indexing after it stays within the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || digits(0, 4) < 0 ||
        digits(5, 2) < 0 || digits(8, 2) < 0)
        throw engine::ArgumentError(quoted + " is not a date written YYYY-MM-DD");
    CalendarDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
    if (date.year < 1) throw engine::ArgumentError(quoted + ": there is no year 0");
    // Must come before the day check, which uses the month as an index.
    if (date.month < 1 || date.month > 12)
        throw engine::ArgumentError(quoted + ": there is no month " + std::to_string(date.month));
    if (date.day < 1 || date.day > DaysIn(date.year, date.month))
        throw engine::ArgumentError(quoted + ": " + kMonthNames[date.month - 1] + " " +
                                    std::to_string(date.year) + " has " +
                                    std::to_string(DaysIn(date.year, date.month)) + " days");
    return date;
}

CalendarDate Today() {
    // An empty value counts as unset.
    if (const char* named = std::getenv("SLIPWAY_TODAY"); named && *named) {
        try {
            return ParseCalendarDate(named);
        } catch (const engine::ArgumentError& error) {
            engine::Log::Warning(std::string("SLIPWAY_TODAY is passed over: ") + error.what());
        }
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace slipway
