// main.cpp: slipway-levels, the level designer's tool: check the pack, solve a level, propose
// levels.
#include <iostream>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tools/slipway-levels/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: slipway-levels check [--assets DIR]\n"
    "       slipway-levels solve FILE --spawn X,Y\n"
    "       slipway-levels generate --size WxH --coins K --deadly D --min-steps M --seed S\n"
    "                               [--count N] [--out DIR] [--exit down|up|right|left]\n"
    "                               [--max-steps M] [--walls PICTURE] [--attempts N]\n";

}  // namespace

namespace slipway {

std::filesystem::path AssetsFolder(const Args& args) {
    if (args.Has("assets")) return args.Text("assets", "");
    if (std::filesystem::is_directory("assets")) return "assets";
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : program.parent_path() / "assets";
}

}  // namespace slipway

int main(int argc, char** argv) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    try {
        const slipway::Args args(argc - 1, argv + 1);
        if (args.Command() == "check") return slipway::RunCheck(args, std::cout);
        if (args.Command() == "solve") return slipway::RunSolve(args, std::cout);
        if (args.Command() == "generate") return slipway::RunGenerate(args, std::cout);
        std::cerr << kUsage;
    } catch (const engine::EngineError& error) {
        std::cerr << "slipway-levels: " << error.what() << "\n";
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "slipway-levels: " << error.what() << "\n";
    }
    return 2;
}
