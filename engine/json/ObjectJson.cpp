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
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        Fail(settings, std::string("not JSON: ") + error.what());
        return std::nullopt;
    } catch (const Json::exception& error) {
        // Text the library cannot hold, such as a number beyond the range of a double.
        Fail(settings, std::string("JSON that cannot be read: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace json_detail
}  // namespace engine
