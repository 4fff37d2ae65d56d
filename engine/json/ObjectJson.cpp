// ObjectJson.cpp: the registry of readable record types, and parsing the text.
#include "engine/json/ObjectJson.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::type_index>& Registry() {
    static std::map<std::string, std::type_index> types;
    return types;
}

}  // namespace

void JsonTypes::Add(const std::string& name, std::type_index type) {
    Registry().insert_or_assign(name, type);
}

bool JsonTypes::IsRegistered(const std::string& name) { return Registry().contains(name); }

std::optional<std::type_index> JsonTypes::Lookup(const std::string& name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) return std::nullopt;
    return found->second;
}

namespace json_detail {

std::optional<Json> Parse(const std::string& text, const JsonSettings& settings) {
    if (text.empty()) {
        Fail(settings, "the text is empty");
        return std::nullopt;
    }
    try {
        return ParseJson(text);
    } catch (const JsonParseError& error) {
        // The library's own words, tag and all, as the messages have always quoted them.
        Fail(settings,
             (error.cause() == JsonParseError::Cause::NumberRange ? "JSON that cannot be read: "
                                                                  : "not JSON: ") +
                 error.detail());
        return std::nullopt;
    }
}

}  // namespace json_detail
}  // namespace engine
