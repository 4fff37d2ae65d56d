// Numbers.cpp: one reading of numbers for every flag of the game's programs.
#include "tools/cli/Numbers.h"

#include <charconv>
#include <cmath>

#include "engine/core/Errors.h"

namespace slipway::cli {

namespace {
template <class Number>
bool ReadWhole(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc() && at == end;
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }
}  // namespace

int32_t WholeNumber(const std::string& word, const std::string& what, int32_t minimum) {
    int32_t value = 0;
    if (ReadWhole(word, value) && value >= minimum) return value;
    const std::string range = minimum == std::numeric_limits<int32_t>::min()
                                  ? ""
                                  : " of at least " + std::to_string(minimum);
    throw engine::ArgumentError(what + " needs a whole number" + range + ", not " + Quoted(word));
}

float PositiveNumber(const std::string& word, const std::string& what) {
    float value = 0;
    if (ReadWhole(word, value) && std::isfinite(value) && value > 0) return value;
    throw engine::ArgumentError(what + " needs a positive number, not " + Quoted(word));
}

std::pair<int32_t, int32_t> NumberPair(const std::string& word, char separator,
                                       const std::string& what) {
    const size_t split = word.find(separator);
    if (split == std::string::npos)
        throw engine::ArgumentError(what + " takes A" + separator + "B, not " + Quoted(word));
    return {WholeNumber(word.substr(0, split), what), WholeNumber(word.substr(split + 1), what)};
}

}  // namespace slipway::cli
