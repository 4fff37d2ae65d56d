// Log.cpp: debug log sink and capture stack.
#include "engine/core/Log.h"

#include <iostream>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
/// The innermost capture made while this context was current.
struct Captures {
    LogCapture* innermost = nullptr;
};

/// The quietest level that still reaches stderr, chosen for this context.
struct StderrLevel {
    LogLevel minimum = LogLevel::Info;
};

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
    const Captures* captures = EngineContext::Current().Find<Captures>(
        [](const Captures& c) { return c.innermost != nullptr; });
    if (captures) {
        captures->innermost->lines_.push_back({level, std::string(text)});
        return;
    }
    const StderrLevel* chosen = EngineContext::Current().Find<StderrLevel>();
    if (level >= (chosen ? chosen->minimum : LogLevel::Info))
        std::cerr << Prefix(level) << text << '\n';
}

void Log::SetStderrLevel(LogLevel minimum) {
    EngineContext::Current().Own<StderrLevel>().minimum = minimum;
}

LogCapture::LogCapture() : context_(EngineContext::CurrentShared()) {
    LogCapture*& innermost = context_->Own<Captures>().innermost;
    outer_ = innermost;
    innermost = this;
}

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
