// Announcer.cpp: the engine's lines to say.
#include "engine/core/Announcer.h"

#include <deque>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct Lines {
    std::deque<std::string> waiting, recent;
};
Lines& Own() { return EngineContext::Current().Own<Lines>(); }

// One line comes in per call, so dropping one is enough to hold the limit: with kWaiting at 32,
// the 33rd line pushes out the first.
void Keep(std::deque<std::string>& lines, const std::string& line) {
    lines.push_back(line);
    if (lines.size() > Announcer::kWaiting) lines.pop_front();
}
}  // namespace

void Announcer::Say(std::string line) {
    if (line.empty()) return;
    Lines& lines = Own();
    // Each line goes into both queues because Take empties only `waiting`; `recent` shrinks only
    // through Keep, so Recent still shows lines already taken.
    Keep(lines.recent, line);
    Keep(lines.waiting, line);
}

std::vector<std::string> Announcer::Take() {
    Lines& lines = Own();
    std::vector<std::string> taken(lines.waiting.begin(), lines.waiting.end());
    lines.waiting.clear();
    return taken;
}

std::vector<std::string> Announcer::Recent() {
    const Lines& lines = Own();
    return {lines.recent.begin(), lines.recent.end()};
}

}  // namespace engine
