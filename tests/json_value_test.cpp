// json_value_test.cpp: the JSON reader: number kinds, nested access, errors and their messages.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/json/JsonValue.h"

namespace engine {
namespace {
using Kind = JsonValue::Kind;

// Runs `read` and returns the message of the error of type E it must throw.
template <class E, class Read>
std::string MessageOf(Read read) {
    try {
        // `read` runs in here and its result is dropped, so callers pass a lambda that ends in the
        // failing call.
        read();
    } catch (const E& error) {
        // The message is copied into the returned string while the exception is still alive. Types
        // derived from E are caught too, since the match is by reference.
        return error.what();
    }
    // Reached only when `read` returned normally; an exception of some other type passes through
    // and ends the calling test as a failure. The empty string returned afterwards makes the
    // caller's comparison fail as well.
    ADD_FAILURE() << "no error of the expected type";
    return {};
}

// A number without point or exponent is an Int as long as it fits int64, and a Double otherwise,
// so large whole numbers lose their Int kind instead of wrapping or failing.
TEST(JsonValue, NumbersKeepTheKindTheyWereWrittenIn) {
    struct Case {
        const char* text;
        Kind kind;
        double value;
    };
    const Case cases[] = {
        {"7", Kind::Int, 7},
        {"7.0", Kind::Double, 7},
        {"-7", Kind::Int, -7},
        {"-0", Kind::Int, 0},
        {"0.5", Kind::Double, 0.5},
        {"1e2", Kind::Double, 100},  // an exponent makes it floating-point, like a decimal point
        {"4294967297", Kind::Int, 4294967297.0},
        {"9223372036854775808", Kind::Double, 9223372036854775808.0},    // one past int64
        {"18446744073709551616", Kind::Double, 18446744073709551616.0},  // past uint64
        {"-9223372036854775809", Kind::Double, -9223372036854775809.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonValue value = JsonValue::Parse(c.text);
        // Comparing the names, not the enum values, makes a mismatch print words such as Int and
        // Double.
        EXPECT_EQ(KindName(value.kind()), KindName(c.kind));
        // Exact comparison works because each expected literal rounds as the parsed text does:
        // -9223372036854775809 has no double of its own, and both sides become
        // -9223372036854775808.
        EXPECT_EQ(value.AsDouble(), c.value);  // AsDouble takes an Int too
    }
    // The int64 limits are checked through AsInt64, because a double cannot hold
    // 9223372036854775807 and would round it up by one.
    EXPECT_EQ(JsonValue::Parse("9223372036854775807").AsInt64(), INT64_MAX);
    EXPECT_EQ(JsonValue::Parse("-9223372036854775808").AsInt64(), INT64_MIN);
    // Equality takes the kind into account: the two are the same number but not the same value.
    EXPECT_NE(JsonValue::Parse("7"), JsonValue::Parse("7.0"));
}

// Two failures are kept apart: an Int outside 32 bits is an OverflowError, while any other kind is
// an InvalidCastError, even when its number is whole.
TEST(JsonValue, AsInt32ChecksTypeAndRange) {
    EXPECT_EQ(JsonValue::Parse("2147483647").AsInt32(), INT32_MAX);
    EXPECT_EQ(JsonValue::Parse("-2147483648").AsInt32(), INT32_MIN);
    // 4294967297 is 2^32 + 1, so a plain cut to 32 bits would give a believable 1, and
    // 9223372036854775807 would give -1. Both must throw instead.
    for (const char* text : {"2147483648", "-2147483649", "4294967297", "9223372036854775807"}) {
        SCOPED_TRACE(text);
        std::string message = MessageOf<OverflowError>([&] { JsonValue::Parse(text).AsInt32(); });
        // The message has to quote the number that did not fit, digit for digit.
        EXPECT_NE(message.find(text), std::string::npos) << message;
    }
    // The last text is one past int64, so it was already read as a Double; it therefore fails as a
    // wrong kind and not as an overflow.
    for (const char* text : {"7.0", "\"7\"", "true", "null", "9223372036854775808"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonValue::Parse(text).AsInt32(), InvalidCastError);
        EXPECT_THROW(JsonValue::Parse(text).AsInt64(), InvalidCastError);
    }
}

TEST(JsonValue, ScalarsAndStrings) {
    EXPECT_TRUE(JsonValue::Parse("null").IsNull());
    EXPECT_TRUE(JsonValue::Parse("true").AsBool());
    // Blanks around the value are accepted.
    EXPECT_FALSE(JsonValue::Parse(" false ").AsBool());
    EXPECT_EQ(JsonValue::Parse(R"("caf\u00e9 \"q\" \n")").AsString(), "caf\xc3\xa9 \"q\" \n");
    EXPECT_EQ(JsonValue::Parse(R"("\ud83d\ude00")").AsString(), "\xf0\x9f\x98\x80");
}

TEST(JsonValue, NestedAccessKeepsMemberOrder) {
    JsonValue level = JsonValue::Parse(R"({
        "MapName": "level1", "Columns": 2, "Rows": 3, "Version": null,
        "Values": [1, 1, 1, 0, 2, 0], "extra": {"deep": [[], {"x": 1.5}]}
    })");
    ASSERT_TRUE(level.IsObject());
    std::vector<std::string> keys;
    for (const auto& [key, value] : level.Members()) keys.push_back(key);
    // The keys come back as written; a sorted container would put "Columns" before "MapName".
    EXPECT_EQ(keys, (std::vector<std::string>{"MapName", "Columns", "Rows", "Version", "Values",
                                              "extra"}));

    EXPECT_EQ(level.At("MapName").AsString(), "level1");
    EXPECT_TRUE(level.At("Version").IsNull());
    EXPECT_TRUE(level.Has("Version"));  // present though null
    // Keys are matched with their case.
    EXPECT_FALSE(level.Has("version"));
    const JsonValue::Array& values = level.At("Values").AsArray();
    ASSERT_EQ(values.size(), 6u);
    // Indexes count from 0, so 4 is the fifth element of [1, 1, 1, 0, 2, 0].
    EXPECT_EQ(level.At("Values").At(4).AsInt64(), 2);
    EXPECT_EQ(level.At("extra").At("deep").At(1).At("x").AsDouble(), 1.5);
    EXPECT_TRUE(level.At("extra").At("deep").At(0).AsArray().empty());

    // An ASSERT, because the next line dereferences the pointer. Find answers a missing key with
    // null, where At throws.
    ASSERT_NE(level.Find("Rows"), nullptr);
    EXPECT_EQ(level.Find("Rows")->AsInt64(), 3);
    EXPECT_EQ(level.Find("rows"), nullptr);
    EXPECT_EQ(level.At("Values").Find("Rows"), nullptr);  // not an object: nothing to find
    EXPECT_FALSE(level.At("Values").Has("Rows"));
}

TEST(JsonValue, ARepeatedKeyKeepsTheLastValueInTheFirstPlace) {
    JsonValue small = JsonValue::Parse(R"({"a": 1, "b": 2, "a": 3})");
    // An ASSERT, because the members are indexed below.
    ASSERT_EQ(small.Members().size(), 2u);
    EXPECT_EQ(small.Members()[0].first, "a");
    EXPECT_EQ(small.At("a").AsInt64(), 3);

    // Large objects take another path to find repeats.
    std::string text = "{";
    // Writes k0 to k39, each with its number as value and a comma after it, so the repeats can be
    // appended directly.
    for (int i = 0; i < 40; ++i)
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    // One repeat belongs in the middle and one in the last place, and both change the kind of the
    // value as well.
    text += "\"k5\": \"again\", \"k39\": null}";
    JsonValue large = JsonValue::Parse(text);
    // 42 members were written, and the two repeats add no entry.
    ASSERT_EQ(large.Members().size(), 40u);
    EXPECT_EQ(large.Members()[5].first, "k5");
    EXPECT_EQ(large.At("k5").AsString(), "again");
    EXPECT_TRUE(large.Members()[39].second.IsNull());
    // The neighbour of a replaced member keeps its own value.
    EXPECT_EQ(large.At("k6").AsInt64(), 6);
}

TEST(JsonValue, AccessErrorsSayWhatWasExpectedAndFound) {
    JsonValue doc = JsonValue::Parse(R"({"n": 7.0, "list": [1, 2]})");
    // 7.0 is whole, yet it is not converted: AsInt64 takes an Int only.
    EXPECT_EQ(MessageOf<InvalidCastError>([&] { doc.At("n").AsInt64(); }),
              "JSON value: expected Int, found Double");
    EXPECT_EQ(MessageOf<InvalidCastError>([&] { doc.At("list").AsString(); }),
              "JSON value: expected String, found Array");
    // The argument of At decides which kind is expected: a string key asks for an Object, and a
    // number, as in the next check, for an Array.
    EXPECT_EQ(MessageOf<InvalidCastError>([&] { doc.At("list").At("n"); }),
              "JSON value: expected Object, found Array");
    EXPECT_EQ(MessageOf<InvalidCastError>([&] { doc.At(0); }),
              "JSON value: expected Array, found Object");
    EXPECT_THROW(doc.At("n").AsBool(), InvalidCastError);
    EXPECT_THROW(doc.At("n").Members(), InvalidCastError);

    std::string missing = MessageOf<KeyNotFoundError>([&] { doc.At("Values"); });
    EXPECT_NE(missing.find("\"Values\""), std::string::npos) << missing;
    // The list holds indexes 0 and 1, so 2 is the first one past the end.
    std::string past = MessageOf<IndexOutOfRangeError>([&] { doc.At("list").At(2); });
    EXPECT_NE(past.find("index 2"), std::string::npos) << past;
    EXPECT_NE(past.find("size 2"), std::string::npos) << past;
}

TEST(JsonValue, BadTextIsAParseErrorWithItsPosition) {
    struct Case {
        const char* text;
        const char* where;  // the position nlohmann reports
    };
    // Columns count from 1: in {"a": } the closing brace, where a value should stand, is the
    // seventh character. 1e400 is too large for a double and must be refused, not read as
    // infinity. The byte ff occurs in no UTF-8 text, and the last case shows that comments are not
    // accepted.
    const Case cases[] = {
        {"", "unexpected end of input"},
        {"{\"a\": }", "line 1, column 7"},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column"},
        {"[1, 2,]", "line 1, column 7"},
        {"7 8", "line 1, column 3"},
        {"NaN", "line 1, column 1"},
        {"1e400", "1e400"},
        {"\"\xff\"", "ill-formed UTF-8"},
        {"{\"a\": 1} // note", "line 1, column 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message = MessageOf<ParseError>([&] { JsonValue::Parse(c.text); });
        EXPECT_TRUE(message.starts_with("invalid JSON: ")) << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
        // The library's own prefix must not show through in the message.
        EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
        // TryParse reports the same texts by an empty optional instead of an exception.
        EXPECT_FALSE(JsonValue::TryParse(c.text).has_value());
    }
    // The comparison holds only if the optional has a value and that value equals an array with
    // the Int 1.
    EXPECT_EQ(JsonValue::TryParse("[1]"), JsonValue(JsonValue::Array{1}));
}

TEST(JsonValue, DeepNestingIsRefusedNotFollowed) {
    // For example, a depth of 2 gives "[[]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 512 is the last depth accepted, and 513 the first refused.
    EXPECT_TRUE(JsonValue::Parse(nested(512)).IsArray());
    std::string message = MessageOf<ParseError>([&] { JsonValue::Parse(nested(513)); });
    EXPECT_NE(message.find("deeper than 512"), std::string::npos) << message;
    // A reader that recursed this far would run out of stack and crash, so the limit has to act
    // during the parse and not after it.
    EXPECT_THROW(JsonValue::Parse(nested(1000000)), ParseError);
}

TEST(JsonValue, KindNames) {
    // These are the words that the access errors put after "expected" and "found", so renaming one
    // changes those messages too.
    const std::pair<Kind, const char*> names[] = {
        {Kind::Null, "Null"},     {Kind::Bool, "Bool"},     {Kind::Int, "Int"},
        {Kind::Double, "Double"}, {Kind::String, "String"}, {Kind::Array, "Array"},
        {Kind::Object, "Object"}};
    for (const auto& [kind, name] : names) EXPECT_EQ(KindName(kind), name);
}

}  // namespace
}  // namespace engine
