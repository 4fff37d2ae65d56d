// main.cpp: slipway-levels, the level designer's tool: check the pack, solve a level, propose
// levels.
#include <filesystem>
#include <iostream>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tools/cli/Output.h"
#include "tools/slipway-levels/Commands.h"

namespace {
// Reads the command line, runs the chosen command and turns the outcome into an exit code. Results
// go to std::cout and error messages to std::cerr, so the output can be piped on its own. A
// command's own return value passes through, and an engine or filesystem error caught here gives
// 2.
int Run(int argc, char** argv) {
    using Command = slipway::LevelsCommandLine::Command;
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    slipway::LevelsCommandLine line;
    // Parsing has its own try because a bad command line also prints the usage text, while a
    // command that fails later prints just its error.
    try {
        line = slipway::ParseLevelsCommandLine(argc, argv);
    } catch (const engine::EngineError& error) {
        std::cerr << "slipway-levels: " << error.what() << "\n" << slipway::LevelsUsageText();
        return 2;
    }
    try {
        switch (line.command) {
            case Command::Help: std::cout << slipway::LevelsUsageText(); return 0;
            case Command::Version:
                std::cout << "slipway-levels " << engine::Application::version() << '\n';
                return 0;
            case Command::Check: return slipway::RunCheck(line.check, std::cout);
            case Command::Solve: return slipway::RunSolve(line.solve, std::cout);
            case Command::Code: return slipway::RunCode(line.code, std::cout);
            case Command::Daily: return slipway::RunDaily(line.daily, std::cout);
            case Command::Generate: return slipway::RunGenerate(line.generate, std::cout);
        }
    } catch (const engine::EngineError& error) {
        std::cerr << "slipway-levels: " << error.what() << "\n";
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "slipway-levels: " << error.what() << "\n";
    }
    // Reached after a caught error; 2 keeps it apart from the 1 that RunCheck returns for levels
    // that cannot ship.
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    // Run is evaluated first, so the command has finished writing before ExitCodeAfterOutput gets
    // its code.
    return slipway::cli::ExitCodeAfterOutput(Run(argc, argv), "slipway-levels");
}
