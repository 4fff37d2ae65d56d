// JsonRead.cpp: the kind names of messages and the checked number reading.
#include "engine/json/JsonRead.h"

namespace engine {

// Inspects parsed values without throwing when the kind is unexpected: callers get a name for
// messages, a null pointer or an empty optional.
const char* KindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "Null";
        case Json::value_t::boolean: return "Bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "Int";
        case Json::value_t::number_float: return "Double";
        case Json::value_t::string: return "String";
        case Json::value_t::array: return "Array";
        case Json::value_t::object: return "Object";
        default: return "Unknown";
    }
}

const Json* FindMember(const Json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    // Points into `object` itself, so it must not outlive it or a change to its members.
    return found == object.end() ? nullptr : &*found;
}

std::optional<double> NumberAs(const Json& value) {
    // Checked first because get<double>() throws on a value that is not a number.
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

}  // namespace engine
