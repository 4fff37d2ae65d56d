// App.h: a CLI11 parser that reads a command line the way the game's programs do.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace slipway::cli {

/// CLI11 writes no help of its own: -h and --help ask for the program's usage text. Values are
/// taken as words and read by Numbers.h, so every program words its errors alike.
class App : public CLI::App {
public:
    explicit App(const std::string& program);

    /// Parses argv[1..]. Returns false when -h or --help asked for the usage; CLI11's errors (an
    /// unknown flag, a missing value, a flag given twice) become engine::ArgumentError.
    bool Parse(int argc, const char* const* argv);
};

}  // namespace slipway::cli
