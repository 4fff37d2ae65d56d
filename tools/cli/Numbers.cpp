// Numbers.cpp: one reading of numbers for every flag of the game's programs.
#include "tools/cli/Numbers.h"

#include <charconv>
#include <cmath>

#include "engine/core/Errors.h"

namespace slipway::cli {

namespace {
// Turns command-line words into numbers, or throws engine::ArgumentError naming the flag and the
// word. Both number readers go through one strict std::from_chars template, then apply their own
// range and word the refusal from the error code it returns. The pair reader splits its word and
// hands each half to the whole-number reader.
template <class Number>
std::errc ReadWhole(const std::string& word, Number& value) {
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    // The leftover check comes before the range error: "99999999999" is out of range for int32_t,
    // but "99999999999x" is not a number at all.
    if (word.empty() || at != end) return std::errc::invalid_argument;
    return error;
}

std::string Quoted(const std::string& word) { return "\"" + word + "\""; }
}  // namespace

int32_t WholeNumber(const std::string& word, const std::string& what, int32_t minimum) {
    int32_t value = 0;
    const std::errc read = ReadWhole(word, value);
    // With a minimum of 1, "0" is told "of at least 1" and "3000000000" is told "from 1 to
    // 2147483647".
    if (read == std::errc() && value >= minimum) return value;
    // A number past 32 bits is no less whole: the message gives the range it missed.
    const std::string range = read == std::errc::result_out_of_range
                                  ? " from " + std::to_string(minimum) + " to " +
                                        std::to_string(std::numeric_limits<int32_t>::max())
                              : minimum == std::numeric_limits<int32_t>::min()
                                  ? ""
                                  : " of at least " + std::to_string(minimum);
    throw engine::ArgumentError(what + " needs a whole number" + range + ", not " + Quoted(word));
}

float NumberWithin(const std::string& word, const std::string& what, int low, int high) {
    double value = 0;
    // std::from_chars reads "inf" and "nan" into a double without an error, so they are refused
    // here.
    if (ReadWhole(word, value) != std::errc() || !std::isfinite(value) || !(value > 0))
        throw engine::ArgumentError(what + " needs a positive number, not " + Quoted(word));
    if (value >= low && value <= high) return static_cast<float>(value);
    const std::string range = low > 0 ? "from " + std::to_string(low) + " to " : "up to ";
    throw engine::ArgumentError(what + " needs a number " + range + std::to_string(high) +
                                ", not " + Quoted(word));
}

std::pair<int32_t, int32_t> NumberPair(const std::string& word, char separator,
                                       const std::string& what) {
    const size_t split = word.find(separator);
    if (split == std::string::npos)
        throw engine::ArgumentError(what + " takes A" + separator + "B, not " + Quoted(word));
    // The split is at the first separator, so "7x9x2" fails on its second half, "9x2".
    return {WholeNumber(word.substr(0, split), what), WholeNumber(word.substr(split + 1), what)};
}

}  // namespace slipway::cli
