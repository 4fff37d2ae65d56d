// JsonValue.cpp: typed access to a JSON value, with errors that say what was found.
#include "engine/json/JsonValue.h"

#include <limits>
#include <unordered_map>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// Lookups by key scan the members; a map is only worth building for large objects.
constexpr size_t kLinearDedupeLimit = 16;

// Keeps the first place and the last value of each key: a:1, b:2, a:3 comes out as a:3, b:2. Up to
// 16 members each key is looked up by scanning `out`; from 17 on, `seen` maps a key to its index
// in `out`.
JsonValue::Object WithoutRepeatedKeys(JsonValue::Object members) {
    JsonValue::Object out;
    // The views in `seen` point at the strings held in `out`, and a short string keeps its
    // characters inside itself, so a reallocation would leave them dangling.
    out.reserve(members.size());
    std::unordered_map<std::string_view, size_t> seen;
    const bool useMap = members.size() > kLinearDedupeLimit;
    for (auto& member : members) {
        // An index equal to out.size() means the key has not been met yet; the scan below also
        // stops once it changes.
        size_t at = out.size();
        if (useMap) {
            if (auto it = seen.find(member.first); it != seen.end()) at = it->second;
        } else {
            for (size_t i = 0; i < out.size() && at == out.size(); ++i)
                if (out[i].first == member.first) at = i;
        }
        if (at < out.size()) {
            out[at].second = std::move(member.second);
        } else {
            out.push_back(std::move(member));
            if (useMap) seen.emplace(out.back().first, at);  // reserve() keeps the key in place
        }
    }
    return out;
}
}  // namespace

JsonValue::JsonValue(Object members) : value_(WithoutRepeatedKeys(std::move(members))) {}

std::string KindName(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null: return "Null";
        case JsonValue::Kind::Bool: return "Bool";
        case JsonValue::Kind::Int: return "Int";
        case JsonValue::Kind::Double: return "Double";
        case JsonValue::Kind::String: return "String";
        case JsonValue::Kind::Array: return "Array";
        case JsonValue::Kind::Object: return "Object";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

namespace {
// T has to be the alternative that `expected` names, as nothing here checks the pair. The
// reference points into the variant and lasts only until that value is changed or destroyed.
template <class T, class Variant>
const T& Expect(const Variant& value, JsonValue::Kind expected, JsonValue::Kind found) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw InvalidCastError("JSON value: expected " + KindName(expected) + ", found " +
                           KindName(found));
}
}  // namespace

bool JsonValue::AsBool() const { return Expect<bool>(value_, Kind::Bool, kind()); }
// Doubles are not converted, even whole ones: 3.0 throws InvalidCastError.
int64_t JsonValue::AsInt64() const { return Expect<int64_t>(value_, Kind::Int, kind()); }
const std::string& JsonValue::AsString() const {
    return Expect<std::string>(value_, Kind::String, kind());
}
const JsonValue::Array& JsonValue::AsArray() const {
    return Expect<Array>(value_, Kind::Array, kind());
}
const JsonValue::Object& JsonValue::Members() const {
    return Expect<Object>(value_, Kind::Object, kind());
}

// AsInt64 rejects every other kind first, so OverflowError is only about range: 2147483647 passes,
// 2147483648 throws.
int32_t JsonValue::AsInt32() const {
    const int64_t value = AsInt64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw OverflowError("JSON value " + std::to_string(value) +
                            " does not fit a 32-bit integer");
    return static_cast<int32_t>(value);
}

// Integers past 2^53 may be rounded: 9007199254740993 gives 9007199254740992.
double JsonValue::AsDouble() const {
    if (const int64_t* whole = std::get_if<int64_t>(&value_)) return static_cast<double>(*whole);
    return Expect<double>(value_, Kind::Double, kind());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const Object* members = std::get_if<Object>(&value_);
    if (!members) return nullptr;
    for (const auto& member : *members)
        if (member.first == key) return &member.second;
    return nullptr;
}

// Unlike Find, this throws InvalidCastError through Members() when the value is not an object.
const JsonValue& JsonValue::At(std::string_view key) const {
    for (const auto& member : Members())
        if (member.first == key) return member.second;
    throw KeyNotFoundError("JSON object has no member \"" + std::string(key) + "\"");
}

const JsonValue& JsonValue::At(size_t index) const {
    const Array& items = AsArray();
    // The index is unsigned, so a negative number converted to it becomes huge and is caught here
    // too.
    if (index >= items.size())
        throw IndexOutOfRangeError("JSON array index " + std::to_string(index) +
                                   " is out of range (size " + std::to_string(items.size()) + ")");
    return items[index];
}

}  // namespace engine
