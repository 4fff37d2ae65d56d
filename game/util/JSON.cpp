// JSON.cpp: the two rewrites of the type-name keys.
#include "game/util/JSON.h"

namespace slipway {
namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never scanned again. An
    // empty `from` would match forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string JSON::ConvertToDataBase(std::string json) {
    return ReplaceAll(ReplaceAll(std::move(json), "$type", "_type"), "$values", "_values");
}

// Undoes ConvertToDataBase only when the original text had no "_type" or "_values" of its own:
// "my_type" comes back as "my$type".
std::string JSON::DeconvertFromDataBase(std::string json) {
    return ReplaceAll(ReplaceAll(std::move(json), "_type", "$type"), "_values", "$values");
}

}  // namespace slipway
