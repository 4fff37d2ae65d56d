// Args.h: the command line of slipway-levels: a command, positional words and --name value options.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace slipway {

class Args {
public:
    /// Reads argv after the program name. Every "--name" takes the next word as its value.
    /// Throws engine::ArgumentError for an option without a value or given twice.
    Args(int argc, char** argv);

    const std::string& Command() const { return command_; }
    const std::vector<std::string>& Words() const { return words_; }
    bool Has(const std::string& name) const { return options_.count(name) != 0; }
    /// The value of --name, or `fallback` when it is absent.
    std::string Text(const std::string& name, const std::string& fallback) const;
    /// A whole number; throws engine::ArgumentError when absent without a fallback or not a number.
    int32_t Number(const std::string& name, std::optional<int32_t> fallback = std::nullopt) const;
    /// "A<sep>B" as two whole numbers ("3,4" with ',', "7x9" with 'x').
    std::pair<int32_t, int32_t> Pair(const std::string& name, char separator) const;
    /// Throws engine::ArgumentError naming the first option not in `known`.
    void OnlyThese(const std::vector<std::string>& known) const;

private:
    std::string command_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

/// Reads a whole number from a word; throws engine::ArgumentError naming `what` otherwise.
int32_t ParseNumber(const std::string& word, const std::string& what);

}  // namespace slipway
