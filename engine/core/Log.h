// Log.h: the debug log, with info, warning and error levels; tests capture it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EngineContext;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// The debug log. Lines go to a capture of the current engine (or of the context it was made
/// in), else to stderr.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Mutes stderr output below this level for the current engine (or, before any engine, for
    /// the process): the game runs quiet under tests and tools.
    static void SetStderrLevel(LogLevel minimum);
};

/// Collects every log line of the engine current when it was made (and of engines made after it
/// that have no capture of their own) while it lives; nested captures stack, the innermost
/// receives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;  // deleted on purpose: one capture, one owner
    LogCapture& operator=(const LogCapture&) = delete;  // deleted on purpose

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// Number of lines whose text equals `text` exactly.
    int Count(std::string_view text) const;
    /// True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    std::shared_ptr<EngineContext> context_;  // where it is registered
    LogCapture* outer_ = nullptr;
};

}  // namespace engine
