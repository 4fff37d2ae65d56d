// ObjectJson.h: described types to JSON text and back, with or without type names.
//
// One traversal serves both of the engine's serializers:
// - the object-field serializer (default settings): a record's fields as compact JSON in their
//   declared order; reading overwrites the fields that the text names, leaves the others, ignores
//   unknown members, and throws engine::ParseError at the first member of the wrong type;
// - the general serializer (settings filled in): type names ("$type" on every object, collections
//   as {"$type", "$values"}), reference-loop control, indentation, and an error callback that is
//   told of every error while the failing member is left out.
// Supported: bool, whole numbers, floats, std::string, described enumerations (as numbers),
// described records, std::vector, std::optional and std::shared_ptr (references) of these.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Errors.h"
#include "engine/json/JsonRead.h"

namespace engine {

struct JsonSettings {
    bool typeNames = false;             ///< write and read "$type" / "$values"
    bool ignoreReferenceLoops = false;  ///< leave a loop out quietly instead of reporting it
    int indent = -1;                    ///< spaces per level; -1: compact
    /// Told of each error; the member that failed is left out. Unset: the first error is thrown.
    std::function<void(const std::string&)> onError;
};

/// Record types that the general serializer may build when it reads type names. A "$type" that
/// names anything else is an error, never an instance of an unknown type.
class JsonTypes {
public:
    JsonTypes() = delete;  // deleted on purpose: static operations only

    template <DescribedRecord T>
    static void Register() {
        Add(std::string(TypeName<T>()), typeid(T));
    }
    static bool IsRegistered(const std::string& name);
    template <DescribedRecord T>
    static bool IsRegistered() {
        return IsRegistered(std::string(TypeName<T>())) &&
               Lookup(std::string(TypeName<T>())) == typeid(T);
    }

private:
    static void Add(const std::string& name, std::type_index type);
    static std::optional<std::type_index> Lookup(const std::string& name);
};

namespace json_detail {

using engine::Json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::string NameOf() {
    if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_integral_v<T>)
        return (std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(8 * sizeof(T));
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_floating_point_v<T>)
        return "Double";
    else if constexpr (IsVector<T>::value)
        return "List<" + NameOf<typename T::value_type>() + ">";
    else if constexpr (IsOptional<T>::value || IsShared<T>::value)
        return NameOf<typename T::value_type>();
    else
        return std::string(TypeName<T>());
}

/// Where in the text a value is, for messages: `member "levels" record 2 member "index"`.
inline std::string Member(const std::string& where, std::string_view name) {
    return (where.empty() ? "" : where + " ") + "member \"" + std::string(name) + "\"";
}

/// Reports an error through the settings, or throws it when nothing listens.
inline void Fail(const JsonSettings& settings, const std::string& message) {
    if (!settings.onError) throw ParseError(message);
    settings.onError(message);
}

/// A value written as it is: a flag, a number or a text.
template <class T>
concept PlainJsonValue = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

/// One overload per kind of value, each a short function. A list's object is filled member by
/// member: built from a braced list of JSON values inside a branch, it stopped clang 14's
/// coverage instrumentation ("File exit not handled before popRegions").
class Writer {
public:
    explicit Writer(const JsonSettings& settings) : settings_(settings) {}

    /// Writes `value` into `out`; false when it had to be left out.
    template <PlainJsonValue T>
    bool Write(const T& value, Json& out, const std::string& /*where*/) {
        out = value;
        return true;
    }
    template <DescribedEnum T>
    bool Write(const T& value, Json& out, const std::string& /*where*/) {
        out = static_cast<std::underlying_type_t<T>>(value);
        return true;
    }
    template <class T>
    bool Write(const std::vector<T>& value, Json& out, const std::string& where) {
        Json items = Json::array();
        for (size_t i = 0; i < value.size(); ++i) {
            Json item;
            if (Write(value[i], item, where + " item " + std::to_string(i)))
                items.push_back(std::move(item));
        }
        if (!settings_.typeNames) {
            out = std::move(items);
            return true;
        }
        out = Json::object();
        out["$type"] = NameOf<std::vector<T>>();
        out["$values"] = std::move(items);
        return true;
    }
    template <class T>
    bool Write(const std::optional<T>& value, Json& out, const std::string& where) {
        if (value) return Write(*value, out, where);
        out = nullptr;
        return true;
    }
    template <class T>
    bool Write(const std::shared_ptr<T>& value, Json& out, const std::string& where) {
        if (value) return WriteRecord(*value, out, where);
        out = nullptr;
        return true;
    }
    template <DescribedRecord T>
    bool Write(const T& value, Json& out, const std::string& where) {
        return WriteRecord(value, out, where);
    }

private:
    template <DescribedRecord T>
    bool WriteRecord(const T& record, Json& out, const std::string& where) {
        for (const void* open : open_)
            if (open == &record) {
                // A reference back to a record still being written.
                if (!settings_.ignoreReferenceLoops)
                    Fail(settings_, "Self referencing loop detected for " +
                                        (where.empty() ? "the value" : where) + " of type '" +
                                        NameOf<T>() + "'");
                return false;
            }
        open_.push_back(&record);
        out = Json::object();
        if (settings_.typeNames) out["$type"] = NameOf<T>();
        ForEachField(record, [&](std::string_view name, const auto& member) {
            Json value;
            if (Write(member, value, Member(where, name)))
                out[std::string(name)] = std::move(value);
        });
        open_.pop_back();
        return true;
    }

    const JsonSettings& settings_;
    std::vector<const void*> open_;  // records being written, outermost first
};

class Reader {
public:
    explicit Reader(const JsonSettings& settings) : settings_(settings) {}

    /// Reads `in` into `value`; false (with the error reported) when it could not, leaving `value`.
    template <class T>
    bool Read(const Json& in, T& value, const std::string& where) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!in.is_boolean()) return Refuse(where, "is not true or false");
            value = in.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            const std::optional<T> number = IntegerAs<T>(in);
            if (!number)
                return Refuse(where, "is not a " + std::to_string(8 * sizeof(T)) + "-bit integer");
            value = *number;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) return Refuse(where, "is not a number");
            value = in.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!in.is_string()) return Refuse(where, "is not a text");
            value = in.get<std::string>();
        } else if constexpr (DescribedEnum<T>) {
            std::underlying_type_t<T> number{};
            if (!Read(in, number, where)) return false;
            value = static_cast<T>(number);
        } else if constexpr (IsVector<T>::value) {
            return ReadList(in, value, where);
        } else if constexpr (IsOptional<T>::value) {
            if (in.is_null()) {
                value.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!Read(in, inner, where)) return false;
            value = std::move(inner);
        } else if constexpr (IsShared<T>::value) {
            if (in.is_null()) {
                value.reset();
                return true;
            }
            auto made = std::make_shared<typename T::element_type>();
            if (!ReadRecord(in, *made, where)) return false;
            value = std::move(made);
        } else {
            return ReadRecord(in, value, where);
        }
        return true;
    }

private:
    bool Refuse(const std::string& where, const std::string& what) {
        Fail(settings_, (where.empty() ? "the text" : where) + " " + what);
        return false;
    }

    /// With type names a "$type" must name a registered type, and the one expected here.
    bool TypeNameFits(const Json& in, const std::string& expected, const std::string& where) {
        auto found = in.find("$type");
        if (found == in.end()) return true;
        const std::string named = found->is_string() ? found->get<std::string>() : found->dump();
        if (named == expected) return true;
        const bool known = expected.starts_with("List<") ? named.starts_with("List<")
                                                         : JsonTypes::IsRegistered(named);
        return Refuse(where, known ? "names the type '" + named + "', not '" + expected + "'"
                                   : "names the type '" + named + "', which is not registered");
    }

    template <class T>
    bool ReadList(const Json& in, std::vector<T>& list, const std::string& where) {
        const Json* items = &in;
        if (settings_.typeNames && in.is_object() && in.contains("$values")) {
            if (!TypeNameFits(in, NameOf<std::vector<T>>(), where)) return false;
            items = &in["$values"];
        }
        if (!items->is_array()) return Refuse(where, "is not an array");
        std::vector<T> read;
        read.reserve(items->size());
        constexpr bool records = DescribedRecord<T> || IsShared<T>::value;
        for (size_t i = 0; i < items->size(); ++i) {
            T item{};
            if (Read((*items)[i], item,
                     (where.empty() ? "" : where + " ") + (records ? "record " : "item ") +
                         std::to_string(i)))
                read.push_back(std::move(item));
        }
        list = std::move(read);
        return true;
    }

    template <DescribedRecord T>
    bool ReadRecord(const Json& in, T& record, const std::string& where) {
        if (!in.is_object())
            return Refuse(where, where.empty() ? "is not a JSON object" : "is not an object");
        if (settings_.typeNames) {
            if (!TypeNameFits(in, NameOf<T>(), where)) return false;
            if (!JsonTypes::IsRegistered<T>())
                return Refuse(where, "would be a '" + NameOf<T>() + "', which is not registered");
        }
        ForEachField(record, [&](std::string_view name, auto& member) {
            auto found = in.find(std::string(name));
            if (found != in.end()) Read(*found, member, Member(where, name));
        });
        return true;
    }

    const JsonSettings& settings_;
};

/// The text as JSON; an empty or unreadable text is reported (or thrown) and gives nothing.
std::optional<Json> Parse(const std::string& text, const JsonSettings& settings);

}  // namespace json_detail

/// `value` as JSON text.
template <class T>
std::string WriteJson(const T& value, const JsonSettings& settings = {}) {
    json_detail::Json out;
    json_detail::Writer(settings).Write(value, out, "");
    return out.dump(settings.indent);
}

/// Overwrites `value` from the text: fields the text names are read, the others are left.
/// False when the text could not be read at all or its top value had to be refused.
template <class T>
bool ReadJsonInto(const std::string& text, T& value, const JsonSettings& settings = {}) {
    std::optional<json_detail::Json> in = json_detail::Parse(text, settings);
    if (!in) return false;
    return json_detail::Reader(settings).Read(*in, value, "");
}

}  // namespace engine
