// GameLog.h: the log file in the data folder: one tagged, timed, versioned line per call.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/EngineValue.h"

namespace slipway {

/// The kind of a line; every line written today is Info.
enum class GameLogType : int32_t { Error = 0, Warning = 1, Info = 2, JSON = 3 };

/// Appends lines like "[Info][2026-12-24 08:41:07][0.1.0] Awake: Facebook app activated\n" to
/// "GameLog.log" in the data folder. Each call opens, appends and closes the file. A failed
/// append loses the line and never raises: the first in a run says so in one warning on the
/// engine's log (none when the data folder could not be made, which has said so already).
/// Main thread only.
class GameLog {
public:
    GameLog() = delete;  // deleted on purpose: static operations only

    /// The log file's full path. Empty until the first call, which sets it from the data folder
    /// (engine::Application::persistentDataPath()); a test may set it first. Kept per engine.
    static inline engine::EngineValue<std::string, GameLog> LOGPATH;

    /// One line with `message`, written as it is (a line feed inside spans several lines);
    /// lost when it cannot be written (see the class).
    static void Log(const std::string& message);
    static void Log(const char* message) { Log(std::string(message ? message : "")); }
    /// One line with the value's own text form.
    template <class T>
    static void Log(const T& value) {
        std::ostringstream text;
        text << value;
        Log(text.str());
    }
    /// Sends the JSON helpers' "Success Serializing" lines here.
    static void TakeJsonLines();
    /// Deletes the log file; a missing file is not an error.
    static void ClearLogs();

    /// The member name of a type: "Info", "Error", ...
    static const char* TypeName(GameLogType type);
    /// The whole line for `message`, line feed included, at the current local time.
    static std::string FormatLine(GameLogType type, const std::string& message);

private:
    static std::string Path();
};

}  // namespace slipway
