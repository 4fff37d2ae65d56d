// App.cpp: CLI11's outcomes as the game's errors.
#include "tools/cli/App.h"

#include <regex>

#include "engine/core/Errors.h"

namespace slipway::cli {
namespace {

// CLI11's words for a flag given more than once ("--new: At Most 1 required but received 2"),
// said the way the game says the rest.
std::string InOurWords(const CLI::ArgumentMismatch& error) {
    static const std::regex kRepeated("(.+): At Most 1 required but received ([0-9]+)");
    std::smatch found;
    const std::string said = error.what();
    if (!std::regex_match(said, found, kRepeated)) return said;
    const std::string times = found[2] == "2" ? "twice" : found[2].str() + " times";
    return found[1].str() + " is given " + times + ": give it once";
}

}  // namespace

App::App(const std::string& program) : CLI::App("", program) { set_help_flag("-h,--help"); }

bool App::Parse(int argc, const char* const* argv) {
    // A word where a command is wanted is named as such, not "a subcommand is required".
    if (get_require_subcommand_min() > 0 && argc > 1 && argv[1][0] != '-') {
        try {
            get_subcommand(argv[1]);
        } catch (const CLI::OptionNotFound&) {
            throw engine::ArgumentError("unknown command \"" + std::string(argv[1]) + "\"");
        }
    }
    try {
        parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return false;
    } catch (const CLI::ArgumentMismatch& error) {
        throw engine::ArgumentError(InOurWords(error));
    } catch (const CLI::ParseError& error) {
        throw engine::ArgumentError(error.what());
    }
    return true;
}

}  // namespace slipway::cli
