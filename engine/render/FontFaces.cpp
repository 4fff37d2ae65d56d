// FontFaces.cpp: opening both faces once, and one line in the log for what cannot be read.
#include "engine/render/FontFaces.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineValue.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

EngineValue<std::shared_ptr<const FontSource>, FontSource> g_chosen;

// Both faces are checked at once on the desktop; the page runs on one thread.
#ifdef __EMSCRIPTEN__
constexpr std::launch kSideBySide = std::launch::deferred;
#else
constexpr std::launch kSideBySide = std::launch::async;
#endif

std::string Joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
    return out;
}

}  // namespace

void FontSource::Use(std::shared_ptr<const FontSource> source) { g_chosen = std::move(source); }

std::shared_ptr<const FontSource> FontSource::Current() { return g_chosen; }

const Font* FontFaces::Get(bool bold) const {
    std::call_once(loaded_, [this] { Load(); });
    return bold ? bold_.get() : regular_.get();
}

void FontFaces::Load() const {
    if (!source_) {
        Log::Warning("No fonts were chosen to read; text is not drawn");
        return;
    }
    std::vector<std::string> missing, damaged;
    // Each face is checked whole before it is used, a few milliseconds each: side by side.
    auto parse = [this](const char* name) -> std::optional<std::unique_ptr<Font>> {
        std::optional<FontBytes> bytes = source_->Open(name);
        if (!bytes) return std::nullopt;
        return std::make_unique<Font>(std::move(*bytes));
    };
    auto bold = std::async(kSideBySide, parse, kBoldFile);
    auto keep = [&](const char* name, std::optional<std::unique_ptr<Font>> face) {
        if (!face) {
            missing.push_back(name);
            return std::unique_ptr<Font>();
        }
        if ((*face)->valid()) return std::move(*face);
        damaged.push_back((*face)->path() + " (" + (*face)->fault() + ")");
        return std::unique_ptr<Font>();
    };
    regular_ = keep(kRegularFile, parse(kRegularFile));
    bold_ = keep(kBoldFile, bold.get());
    if (missing.empty() && damaged.empty()) return;

    // One line for both faces: what is missing, where it was looked for, and what it costs.
    auto files = [](const std::vector<std::string>& names, const char* one, const char* many) {
        const bool several = names.size() > 1;
        return (several ? "font files " : "font file ") + Joined(names, " and ") +
               (several ? many : one);
    };
    std::vector<std::string> problems;
    if (!missing.empty())
        problems.push_back(files(missing, " was not found in ", " were not found in ") +
                           source_->Places());
    if (!damaged.empty())
        problems.push_back(files(damaged, " cannot be drawn from", " cannot be drawn from"));
    std::string line = Joined(problems, "; ");
    line[0] = 'F';
    const char* lost = !regular_ && !bold_ ? "text" : !regular_ ? "regular text" : "bold text";
    Log::Warning(line + "; " + lost + " is not drawn");
}

}  // namespace engine
