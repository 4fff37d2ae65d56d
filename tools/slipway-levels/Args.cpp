// Args.cpp: reading the command line.
#include "tools/slipway-levels/Args.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Errors.h"

namespace slipway {

// Sorts a command line into one command, its plain words and its "--name value" options, then
// answers typed questions about them. The constructor only stores text, so a malformed number is
// reported when it is asked for. Unknown names are refused only when the caller runs the check
// against its list of known options.
int32_t ParseNumber(const std::string& word, const std::string& what) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || at != end) {
        throw engine::ArgumentError(what + ": \"" + word + "\" is not a whole number");
    }
    return value;
}

Args::Args(int argc, char** argv) {
    // Counting starts at 0, so argv must already be past the program's name, or that name would
    // become the command.
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            if (i + 1 >= argc) throw engine::ArgumentError(word + " needs a value");
            // The next word is the value whatever it looks like, so "--level -3" stores "-3";
            // emplace keeps the first value and reports a repeat.
            if (!options_.emplace(word.substr(2), argv[++i]).second) {
                throw engine::ArgumentError(word + " is given twice");
            }
        } else if (command_.empty()) {
            command_ = word;
        } else {
            words_.push_back(word);
        }
    }
}

std::string Args::Text(const std::string& name, const std::string& fallback) const {
    const auto found = options_.find(name);
    return found == options_.end() ? fallback : found->second;
}

int32_t Args::Number(const std::string& name, std::optional<int32_t> fallback) const {
    const auto found = options_.find(name);
    // The fallback stands in only for an absent option: a given value that is not a number still
    // throws.
    if (found != options_.end()) return ParseNumber(found->second, "--" + name);
    if (!fallback) throw engine::ArgumentError("--" + name + " is needed");
    return *fallback;
}

std::pair<int32_t, int32_t> Args::Pair(const std::string& name, char separator) const {
    const auto found = options_.find(name);
    if (found == options_.end()) throw engine::ArgumentError("--" + name + " is needed");
    const std::string& text = found->second;
    const size_t split = text.find(separator);
    if (split == std::string::npos) {
        throw engine::ArgumentError("--" + name + " takes A" + separator + "B, not \"" + text +
                                    "\"");
    }
    return {ParseNumber(text.substr(0, split), "--" + name),
            ParseNumber(text.substr(split + 1), "--" + name)};
}

void Args::OnlyThese(const std::vector<std::string>& known) const {
    for (const auto& [name, value] : options_) {
        // Throws at the first name not in the list, so `known` must hold each option the command
        // accepts, optional ones too.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw engine::ArgumentError("unknown option --" + name + " for " + command_);
        }
    }
}

}  // namespace slipway
