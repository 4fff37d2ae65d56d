// Json.h: the one JSON vocabulary of the game: nlohmann's ordered_json, and reading a text into it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace engine {

/// A JSON value. Members keep the order they were written in; a number written without a
/// decimal point or exponent is an integer (7), any other a floating-point number (7.0), and
/// the two stay apart.
using Json = nlohmann::ordered_json;

/// Arrays and objects nested deeper than this are refused rather than followed.
inline constexpr size_t kMaxJsonDepth = 512;

/// A text that is not JSON the game reads. what() is "invalid JSON: " and the fault with its
/// line and column, as "invalid JSON: syntax error while parsing value - ... at line 1, column 7".
class JsonParseError : public ParseError {
public:
    enum class Cause {
        Syntax,       ///< not JSON at all
        NumberRange,  ///< a number beyond the range of a double, such as 1e400
        Depth,        ///< nested deeper than kMaxJsonDepth
    };
    JsonParseError(Cause cause, std::string detail);

    Cause cause() const { return cause_; }
    /// The JSON library's own message with its tag ("[json.exception.parse_error.101] parse
    /// error at line 1, column 7: ..."), the words that the stored progress's messages quote;
    /// for a refusal of the depth or of a NUL byte, the words of what() after "invalid JSON: ".
    const std::string& detail() const { return detail_; }
    /// What is wrong, without what()'s "invalid JSON: ": "parse error at line 1, column 7: ...".
    std::string reason() const;

private:
    Cause cause_;
    std::string detail_;
};

/// Reads one JSON text. A repeated key keeps the last value, in the first one's place; a NUL
/// byte anywhere is refused.
/// Throws JsonParseError.
Json ParseJson(std::string_view text);
/// As ParseJson, but nullopt in place of the error.
std::optional<Json> TryParseJson(std::string_view text);

/// The compact text of `value`. A string that is not UTF-8 (a damaged file's text, quoted in a
/// report) is written with U+FFFD in place of each bad byte, where dump() would throw.
inline std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The value, or null where there is none, as the game's reports write what did not happen.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace engine
