// PP.h: typed preference accessors for flags and date-times, over the integer and string store.
#pragma once

#include <chrono>
#include <string>

#include "engine/store/PlayerPrefs.h"

namespace slipway {

/// Static operations on engine::PlayerPrefs; they catch nothing.
class PP : public engine::PlayerPrefs {
public:
    PP() = delete;  // deleted on purpose: static operations only

    using DateTime = std::chrono::system_clock::time_point;
    /// The stored text form of a date-time, in local time.
    static constexpr const char* kDateTimeFormat = "%m/%d/%Y %H:%M:%S";

    /// Stores 1 for true, 0 for false.
    static void SetBool(const std::string& key, bool value);
    /// False when missing; true exactly when the stored integer is 1.
    static bool GetBool(const std::string& key);
    /// Stores "MM/dd/yyyy HH:mm:ss" in local time (whole seconds).
    static void SetDateTime(const std::string& key, DateTime value);
    /// The current time when missing; otherwise the stored text read back to the second.
    /// Text that does not read is an engine::ParseError. Local text does not say which of the
    /// two repeated hours it means when summer time ends; the calendar picks one.
    static DateTime GetDateTime(const std::string& key);

    /// The text form SetDateTime stores, and its reverse (ParseError on bad text).
    static std::string FormatDateTime(DateTime value);
    static DateTime ParseDateTime(const std::string& text);
};

}  // namespace slipway
