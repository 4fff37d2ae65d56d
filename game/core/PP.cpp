// PP.cpp: flags as integers and date-times as local-time text in the preference store.
#include "game/core/PP.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Errors.h"

namespace slipway {

void PP::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool PP::GetBool(const std::string& key) { return HasKey(key) && GetInt(key) == 1; }

std::string PP::FormatDateTime(DateTime value) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(value);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, kDateTimeFormat);
    return text.str();
}

PP::DateTime PP::ParseDateTime(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, kDateTimeFormat);
    // Trailing text other than spaces means the whole value is not a date-time.
    if (in.fail() || !(in >> std::ws).eof())
        throw engine::ParseError("not a date-time (MM/dd/yyyy HH:mm:ss): \"" + text + "\"");
    // The reader takes any day up to 31; the calendar would quietly roll 02/30 into March.
    const std::chrono::year_month_day date{
        std::chrono::year(local.tm_year + 1900),
        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
        std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    if (!date.ok()) throw engine::ParseError("no such date: \"" + text + "\"");
    local.tm_isdst = -1;  // let the calendar decide whether summer time applies
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1))
        throw engine::ParseError("date-time out of range: \"" + text + "\"");
    return std::chrono::system_clock::from_time_t(seconds);
}

void PP::SetDateTime(const std::string& key, DateTime value) {
    SetString(key, FormatDateTime(value));
}

PP::DateTime PP::GetDateTime(const std::string& key) {
    if (!HasKey(key)) return std::chrono::system_clock::now();
    return ParseDateTime(GetString(key));
}

}  // namespace slipway
