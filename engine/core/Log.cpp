// Log.cpp: debug log sink and capture stack.
#include "engine/core/Log.h"

#include <iostream>

#include "engine/core/EngineContext.h"
#include "engine/core/EngineValue.h"

namespace engine {
namespace {
/// The innermost capture made while this context was current.
struct Captures {
    LogCapture* innermost = nullptr;
};

/// The quietest level that still reaches stderr, chosen for this context (Info unless set).
struct StderrLevel;
EngineValue<LogLevel, StderrLevel> g_stderrLevel;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // A context whose captures have all ended still holds a Captures with a null pointer; the test
    // skips it so that the search goes on to the parent.
    const Captures* captures = EngineContext::Current().Find<Captures>(
        [](const Captures& c) { return c.innermost != nullptr; });
    if (captures) {
        captures->innermost->lines_.push_back({level, std::string(text)});
        return;
    }
    // Levels compare in their declared order: with a minimum of Warning, Info is dropped while
    // Warning and Error are printed. Captured lines returned earlier, so the minimum does not
    // filter them.
    if (level >= g_stderrLevel.Get()) std::cerr << Prefix(level) << text << '\n';
}

void Log::SetStderrLevel(LogLevel minimum) { g_stderrLevel = minimum; }

LogCapture::LogCapture() : context_(EngineContext::CurrentShared()) {
    // A reference into the context's own slot, so the assignment below registers this capture
    // there.
    LogCapture*& innermost = context_->Own<Captures>().innermost;
    outer_ = innermost;
    innermost = this;
}

// Uses the context saved at construction, since another may be current by now. Captures of one
// context must end in reverse order of their making, because this puts back outer_ whatever is
// innermost.
LogCapture::~LogCapture() { context_->Own<Captures>().innermost = outer_; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_) n += line.text == text ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
