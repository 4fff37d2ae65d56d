// CommandLine.h: the options of the slipway binary, read strictly: a wrong argument is an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace slipway {

struct CommandLine {
    bool play = false;  // the "play" verb: scripted play of one level
    bool edit = false;  // the "edit" verb: the level editor on --level N or --new WxH
    bool headless = false;
    bool window = false;
    bool report = false;
    bool help = false;
    bool version = false;
    std::optional<int> frames;
    std::optional<int> level;
    std::optional<std::string> code;   // --code CODE: a level from its code (or a link with it)
    std::optional<std::string> daily;  // --daily YYYY-MM-DD: the level of that day
    std::optional<float> fps;
    std::optional<float> maxSeconds;
    std::optional<std::string> screenshot, assets, dataDir, moves, scene;
    std::optional<std::pair<int32_t, int32_t>> newSize;  // edit --new WxH: width, height
    std::optional<std::string> script;  // --headless --script FILE: a scripted run of every scene
    std::optional<std::string> record;  // --record FILE: the window session written as a script
};

/// Parses argv[1..]; throws engine::ArgumentError with a message that names the bad argument.
/// Asking for help sets `help` and reads nothing else.
CommandLine ParseCommandLine(int argc, const char* const* argv);

/// The usage text: printed by --help and after a bad command line, quoted in README.md.
const char* UsageText();

}  // namespace slipway
