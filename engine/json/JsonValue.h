// JsonValue.h: a parsed JSON value that keeps integers and floating-point numbers apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Null, a bool, a 64-bit integer (a number written without a decimal point or exponent), a
/// double (every other number, and integers beyond 64 bits), a string, an array or an object
/// whose members keep the order they were written in. Read with the As* calls, which throw
/// InvalidCastError naming what was expected and what was found.
class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : value_(value) {}
    JsonValue(int value) : value_(int64_t{value}) {}
    JsonValue(int64_t value) : value_(value) {}
    JsonValue(double value) : value_(value) {}
    JsonValue(std::string value) : value_(std::move(value)) {}
    JsonValue(const char* value) : value_(std::string(value)) {}
    JsonValue(Array items) : value_(std::move(items)) {}
    /// Members with the same key: the last one's value stands, in the first one's place.
    JsonValue(Object members);

    /// Reads one JSON text; ParseError with the line and column of the fault otherwise.
    static JsonValue Parse(std::string_view text);
    /// As Parse, but nullopt in place of the error.
    static std::optional<JsonValue> TryParse(std::string_view text);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsInt() const { return kind() == Kind::Int; }
    bool IsDouble() const { return kind() == Kind::Double; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    bool AsBool() const;
    int64_t AsInt64() const;
    /// An Int that fits 32 bits; OverflowError when it does not.
    int32_t AsInt32() const;
    /// A Double, or an Int widened to double.
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    /// An object's members in file order.
    const Object& Members() const;

    /// False when this is not an object or has no such member.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// The member's value, or nullptr when this is not an object or has no such member.
    const JsonValue* Find(std::string_view key) const;
    /// The member's value; KeyNotFoundError naming the key when it is missing.
    const JsonValue& At(std::string_view key) const;
    /// An array element; IndexOutOfRangeError when `index` is past the end.
    const JsonValue& At(size_t index) const;

    bool operator==(const JsonValue& other) const = default;

private:
    // The order of the alternatives is the order of Kind.
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

/// "Null", "Bool", "Int", "Double", "String", "Array" or "Object".
std::string KindName(JsonValue::Kind kind);

}  // namespace engine
