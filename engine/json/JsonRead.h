// JsonRead.h: typed reading of parsed JSON: type and range are checked before anything converts.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"

namespace engine {

/// What a value holds, as messages name it: "Null", "Bool", "Int" (a number written without a
/// decimal point or exponent, whatever its size), "Double", "String", "Array" or "Object".
const char* KindName(const Json& value);

/// The member's value, or nullptr when `object` is not an object or has no such member.
const Json* FindMember(const Json& object, const std::string& key);

/// `value` as T when it is an integer that T holds; nullopt otherwise. A floating-point number
/// is never an integer, not even 7.0; a negative one never fits an unsigned T.
template <std::integral T>
requires(!std::same_as<T, bool>) std::optional<T> IntegerAs(const Json& value) {
    if (const auto* u = value.get_ptr<const Json::number_unsigned_t*>()) {
        if (*u > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(*u);
    }
    const auto* n = value.get_ptr<const Json::number_integer_t*>();
    if (!n) return std::nullopt;
    if constexpr (std::is_unsigned_v<T>) {
        if (*n < 0 || static_cast<uint64_t>(*n) > std::numeric_limits<T>::max())
            return std::nullopt;
    } else {
        if (*n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
            return std::nullopt;
    }
    return static_cast<T>(*n);
}

/// Any number, integer or not, as a double (a huge integer to the nearest one); nullopt for
/// anything else. Never infinite: the reader refuses numbers beyond a double's range.
std::optional<double> NumberAs(const Json& value);

/// The text of a string; nullptr for anything else.
inline const std::string* TextOf(const Json& value) { return value.get_ptr<const std::string*>(); }

}  // namespace engine
