// CommandLine.cpp: reading the flags of slipway and slipway play.
#include "tools/slipway/CommandLine.h"

#include <charconv>
#include <cmath>

#include "engine/core/Errors.h"

namespace slipway {

namespace {
int ParseInt(const std::string& flag, const std::string& text, int minimum) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum)
        throw engine::ArgumentError(flag + " needs a whole number of at least " + std::to_string(minimum) +
                                    ", not '" + text + "'");
    return value;
}

float ParsePositive(const std::string& flag, const std::string& text) {
    try {
        size_t used = 0;
        float value = std::stof(text, &used);
        if (used == text.size() && std::isfinite(value) && value > 0) return value;
    } catch (const std::exception&) {
    }
    throw engine::ArgumentError(flag + " needs a positive number, not '" + text + "'");
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    size_t i = 0;
    if (!args.empty() && args[0] == "play") {
        line.play = true;
        line.headless = true;
        i = 1;
    }
    auto value = [&](const std::string& flag) -> std::string {
        if (i + 1 >= args.size()) throw engine::ArgumentError(flag + " needs a value");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") line.help = true;
        else if (a == "--headless") line.headless = true;
        else if (a == "--frames") line.frames = ParseInt(a, value(a), 1);
        else if (a == "--screenshot") line.screenshot = value(a);
        else if (a == "--assets") line.assets = value(a);
        else if (a == "--data-dir") line.dataDir = value(a);
        else if (a == "--level") line.level = ParseInt(a, value(a), 1);
        else if (!line.play && a == "--scene") line.scene = value(a);
        else if (line.play && a == "--fps") line.fps = ParsePositive(a, value(a));
        else if (line.play && a == "--moves") line.moves = value(a);
        else if (line.play && a == "--max-seconds") line.maxSeconds = ParsePositive(a, value(a));
        else if (line.play && a == "--window") line.window = true;
        else if (line.play && a == "--report") line.report = true;
        else throw engine::ArgumentError("unknown argument '" + a + "' (see --help)");
    }
    if (line.window) line.headless = false;
    if (line.play && !line.level && !line.help) throw engine::ArgumentError("play needs --level N");
    if (line.screenshot && !line.headless && !line.play)
        throw engine::ArgumentError("--screenshot needs --headless");
    return line;
}

const char* UsageText() {
    return "usage: slipway [--level N] [--scene NAME] [--assets DIR] [--data-dir DIR]\n"
           "       slipway --headless --frames N [--screenshot FILE.png] [--level N]\n"
           "       slipway play --level N [--assets DIR] [--data-dir DIR] [--fps F] [--moves LIST]\n"
           "                    [--max-seconds S] [--screenshot FILE] [--window] [--report]\n"
           "  LIST: comma-separated up, down, left, right (or u, d, l, r)\n";
}

}  // namespace slipway
