// GameLog.cpp: formatting a log line and appending it to the file.
#include "game/util/GameLog.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PrivateFiles.h"
#include "game/util/JSON.h"

namespace slipway {

namespace {
// The log file a warning has been given about in this engine's run: it is given once.
struct WarnedLogFile;
engine::EngineValue<std::string, WarnedLogFile> g_warnedAbout;

/// Local date and time with seconds, e.g. "2026-12-24 08:41:07".
std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text, n);
}
}  // namespace

std::string GameLog::Path() {
    if (LOGPATH.Get().empty())
        LOGPATH = (engine::Application::persistentDataPath() / "GameLog.log").string();
    return LOGPATH;
}

const char* GameLog::TypeName(GameLogType type) {
    switch (type) {
        case GameLogType::Error: return "Error";
        case GameLogType::Warning: return "Warning";
        case GameLogType::Info: return "Info";
        case GameLogType::JSON: return "JSON";
    }
    return "Info";
}

std::string GameLog::FormatLine(GameLogType type, const std::string& message) {
    return std::string("[") + TypeName(type) + "][" + LocalTimeText() + "][" +
           engine::Application::version() + "] " + message + "\n";
}

void GameLog::Log(const std::string& message) {
    // The one error about the data folder has said that nothing there is kept.
    if (!engine::Application::persistentDataWritable()) return;
    const std::string path = Path();
    const std::string line = FormatLine(GameLogType::Info, message);
    // The log is the player's own: made readable by this account alone, and never written
    // through a link to some other file.
    std::error_code error;
    if (engine::AppendToPrivateFile(path, line, error)) return;
    // A line that cannot be written never stops what it was written about (an activation for
    // the analytics, a save): it is lost, and the player is told once.
    const std::string why = engine::PrivateFileProblem(error);
    if (g_warnedAbout.Get() == path) return;
    g_warnedAbout = path;
    engine::Log::Warning("the log file \"" + path + "\" cannot be written (" + why +
                         "); its lines are lost");
}

void GameLog::TakeJsonLines() {
    JSON::fileLog = [](const std::string& line) { Log(line); };
}

void GameLog::ClearLogs() {
    std::error_code error;
    std::filesystem::remove(Path(), error);
    if (error)
        throw engine::IOError("cannot delete the log file \"" + Path() + "\": " + error.message());
}

}  // namespace slipway
