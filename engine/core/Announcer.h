// Announcer.h: what a screen reader should say, handed from the game to the front end.
#pragma once

#include <string>
#include <vector>

namespace engine {

/// The game says a line (`Say`) where a player who cannot see the screen needs to hear it: a
/// screen opens, the ball moves, a level ends. A front end with a screen reader takes the lines
/// each frame and hands them on (the web page's live region); the last few stay readable for
/// tests. Kept per engine; a front end that takes nothing loses nothing but the oldest lines.
class Announcer {
public:
    Announcer() = delete;  // deleted on purpose: static operations only

    /// Lines waiting to be taken are at most this many; the oldest go first.
    static constexpr size_t kWaiting = 32;

    static void Say(std::string line);
    /// The lines said since the last Take, oldest first.
    static std::vector<std::string> Take();
    /// The last lines said (at most kWaiting), oldest first, taken or not.
    static std::vector<std::string> Recent();
};

}  // namespace engine
