// JsonReader.cpp: builds JsonValues from nlohmann-json's event parser, number kinds intact.
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/json/JsonValue.h"

namespace engine {
namespace {
using nlohmann::json;

// Values are freed recursively, so nesting is capped well below what the stack takes.
constexpr size_t kMaxDepth = 512;

// Receives the parser's events and assembles the value; open arrays and objects wait on a stack.
class Builder final : public nlohmann::json_sax<json> {
public:
    JsonValue root;
    std::string error;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        // Past int64 it can only be kept approximately.
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Add(static_cast<double>(value));
        return Add(static_cast<int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(double{value}); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        open_.back().key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& failure) override {
        // Drop nlohmann's "[json.exception.parse_error.101] " tag, keep its position and reason.
        std::string_view what = failure.what();
        if (auto end = what.find("] "); what.starts_with("[") && end != std::string_view::npos)
            what.remove_prefix(end + 2);
        return Fail(std::string(what));
    }

private:
    struct Container {
        bool isObject;
        std::string key;
        JsonValue::Array items;
        JsonValue::Object members;
    };
    std::vector<Container> open_;

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool Open(bool isObject) {
        if (open_.size() >= kMaxDepth)
            return Fail("JSON nested deeper than " + std::to_string(kMaxDepth) +
                        " arrays and objects");
        open_.push_back(Container{isObject, {}, {}, {}});
        return true;
    }
    bool Close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return done.isObject ? Add(JsonValue(std::move(done.members)))
                             : Add(JsonValue(std::move(done.items)));
    }
    // Out of line on purpose: inlined into the scalar events, GCC 12 warns falsely that the
    // moved variant may be uninitialized.
    [[gnu::noinline]] bool Add(JsonValue&& value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (Container& top = open_.back(); top.isObject) {
            top.members.emplace_back(std::move(top.key), std::move(value));
        } else {
            top.items.push_back(std::move(value));
        }
        return true;
    }
};

bool Read(std::string_view text, Builder& builder) {
    return json::sax_parse(text.begin(), text.end(), &builder);
}
}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    if (!Read(text, builder)) throw ParseError("invalid JSON: " + builder.error);
    return std::move(builder.root);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    Builder builder;
    if (!Read(text, builder)) return std::nullopt;
    return std::move(builder.root);
}

}  // namespace engine
