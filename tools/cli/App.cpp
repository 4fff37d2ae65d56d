// App.cpp: CLI11's outcomes as the game's errors.
#include "tools/cli/App.h"

#include "engine/core/Errors.h"

namespace slipway::cli {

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
    } catch (const CLI::ParseError& error) {
        throw engine::ArgumentError(error.what());
    }
    return true;
}

}  // namespace slipway::cli
