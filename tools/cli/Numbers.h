// Numbers.h: the numbers of a command line, read strictly: the whole word, no spaces, in range.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace slipway::cli {

/// A whole number of at least `minimum`. Throws engine::ArgumentError naming `what` (the flag)
/// and the word otherwise.
int32_t WholeNumber(const std::string& word, const std::string& what,
                    int32_t minimum = std::numeric_limits<int32_t>::min());
/// A number above zero ("0.5", "60") from `low` (0: anything above 0) to `high`;
/// engine::ArgumentError naming `what` and the range otherwise.
float NumberWithin(const std::string& word, const std::string& what, int low, int high);
/// Two whole numbers joined by `separator` ("3,4" with ',', "7x9" with 'x').
std::pair<int32_t, int32_t> NumberPair(const std::string& word, char separator,
                                       const std::string& what);

}  // namespace slipway::cli
