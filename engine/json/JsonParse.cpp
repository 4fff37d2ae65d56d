// JsonParse.cpp: builds Json values from the JSON library's event parser, with a depth limit and
// repeated keys found quickly however large the object.
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace engine {
namespace {

// Up to this many members a repeated key is found by scanning; past it, by an index.
constexpr size_t kScannedMembers = 16;

// The error's own words without the library's "[json.exception.parse_error.101] " tag.
std::string WithoutTag(const std::string& detail) {
    const auto end = detail.find("] ");
    if (!detail.starts_with("[") || end == std::string::npos) return detail;
    return detail.substr(end + 2);
}

// Receives the parser's events and places each value; open arrays and objects wait on a stack.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Json root;
    std::optional<JsonParseError> error;

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    bool binary(binary_t&) override {
        return Fail(JsonParseError::Cause::Syntax, "binary values are not JSON");
    }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) override {
        // The library reports a number that overflows a double as out_of_range (4xx).
        const bool range = failure.id >= 400 && failure.id < 500;
        return Fail(range ? JsonParseError::Cause::NumberRange : JsonParseError::Cause::Syntax,
                    failure.what());
    }

private:
    struct Container {
        Json* value;
        // Member positions by key, kept once the object has more than kScannedMembers.
        std::unordered_map<std::string, size_t> index;
    };
    std::vector<Container> open_;
    std::string key_;

    bool Fail(JsonParseError::Cause cause, std::string detail) {
        error.emplace(cause, std::move(detail));
        return false;
    }
    bool Open(Json&& empty) {
        if (open_.size() >= kMaxJsonDepth)
            return Fail(
                JsonParseError::Cause::Depth,
                "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects");
        // The parent gains nothing while this container is open, so the pointer stays good.
        open_.push_back({Add(std::move(empty)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Place(Json&& value) {
        Add(std::move(value));
        return true;
    }
    // Puts the value in the open container (or at the root) and says where it went.
    Json* Add(Json&& value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Container& top = open_.back();
        if (top.value->is_array()) {
            auto& items = top.value->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = top.value->get_ref<Json::object_t&>();
        const size_t at = Position(top, members);
        if (at < members.size()) {
            // A repeated key: the last value stands, in the first one's place.
            Json& kept = (members.begin() + static_cast<std::ptrdiff_t>(at))->second;
            kept = std::move(value);
            return &kept;
        }
        if (!top.index.empty()) top.index.emplace(key_, at);
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }
    // The position of the member named key_, or the member count when it is new.
    size_t Position(Container& top, const Json::object_t& members) const {
        if (top.index.empty() && members.size() <= kScannedMembers) {
            size_t at = 0;
            for (const auto& member : members) {
                if (member.first == key_) break;
                ++at;
            }
            return at;
        }
        if (top.index.empty())
            for (size_t at = 0; at < members.size(); ++at)
                top.index.emplace((members.begin() + static_cast<std::ptrdiff_t>(at))->first, at);
        const auto found = top.index.find(key_);
        return found == top.index.end() ? members.size() : found->second;
    }
};

bool Read(std::string_view text, Builder& builder) {
    // The library takes a NUL for the end of the text and would drop whatever follows it; JSON
    // holds none, not even inside a string.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        builder.error.emplace(JsonParseError::Cause::Syntax,
                              "a NUL byte at offset " + std::to_string(nul));
        return false;
    }
    return Json::sax_parse(text.begin(), text.end(), &builder);
}
}  // namespace

JsonParseError::JsonParseError(Cause cause, std::string detail)
    : ParseError("invalid JSON: " + WithoutTag(detail)),
      cause_(cause),
      detail_(std::move(detail)) {}

std::string JsonParseError::reason() const { return WithoutTag(detail_); }

Json ParseJson(std::string_view text) {
    Builder builder;
    if (!Read(text, builder)) throw *builder.error;
    return std::move(builder.root);
}

std::optional<Json> TryParseJson(std::string_view text) {
    Builder builder;
    if (!Read(text, builder)) return std::nullopt;
    return std::move(builder.root);
}

}  // namespace engine
