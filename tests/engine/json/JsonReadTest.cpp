// JsonReadTest.cpp: reading JSON text: number kinds, typed reads with their type and range
// checks, member order, repeated keys, and the errors of bad text.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/json/JsonRead.h"

namespace engine {
namespace {

// Runs `read` and returns the error of type E that it must throw.
template <class E, class Read>
std::optional<E> ErrorOf(Read read) {
    // Only E is caught. An error of another type leaves this function and fails the test as an
    // uncaught exception.
    try {
        read();
    } catch (const E& error) {
        // Returns a copy, so the error can still be read after the handler has ended.
        return error;
    }
    // ADD_FAILURE records the failure and goes on, which a function with a return value needs.
    // Callers therefore check the optional with ASSERT_TRUE before they read it.
    ADD_FAILURE() << "no error of the expected type";
    return std::nullopt;
}

TEST(JsonRead, TypedReadsCheckTypeAndRangeBeforeConverting) {
    // Each optional holds what that typed read must give, and an empty one means that the read is
    // refused.
    struct Case {
        const char* text;
        const char* kind;
        std::optional<int32_t> int32;
        std::optional<uint16_t> uint16;
        std::optional<int64_t> int64;
        std::optional<uint64_t> uint64;
        std::optional<double> number;
    };
    constexpr std::nullopt_t no = std::nullopt;
    // The rows sit on the edges of the types. 65536 is one past the largest uint16_t, and
    // 2147483648 is one past the largest int32_t, so that column is empty while the 64-bit ones
    // still hold the value.
    const Case cases[] = {
        {"7", "Int", 7, 7, 7, 7, 7},
        {"7.0", "Double", no, no, no, no, 7},  // a decimal point makes it no integer
        {"1e2", "Double", no, no, no, no, 100},
        {"-0", "Int", 0, 0, 0, 0, 0},
        {"-1", "Int", -1, no, -1, no, -1},  // negative never fits an unsigned type
        {"65536", "Int", 65536, no, 65536, 65536, 65536},
        {"2147483648", "Int", no, no, 2147483648, 2147483648u, 2147483648.0},
        {"-2147483649", "Int", no, no, -2147483649, no, -2147483649.0},
        {"9223372036854775807", "Int", no, no, INT64_MAX, INT64_MAX, 9223372036854775807.0},
        {"-9223372036854775808", "Int", no, no, INT64_MIN, no, -9223372036854775808.0},
        {"9223372036854775808", "Int", no, no, no, 9223372036854775808u, 9223372036854775808.0},
        {"18446744073709551615", "Int", no, no, no, UINT64_MAX, 18446744073709551615.0},
        // Past 64 bits only a floating-point number can hold it.
        {"18446744073709551616", "Double", no, no, no, no, 18446744073709551616.0},
        {"-9223372036854775809", "Double", no, no, no, no, -9223372036854775809.0},
        {"\"7\"", "String", no, no, no, no, no},
        {"true", "Bool", no, no, no, no, no},
        {"null", "Null", no, no, no, no, no},
        {"[7]", "Array", no, no, no, no, no},
        {"{\"n\": 7}", "Object", no, no, no, no, no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Json value = ParseJson(c.text);
        // Signed and unsigned integers share the kind "Int", up to the largest uint64_t.
        // EXPECT_STREQ compares the characters, not the pointers.
        EXPECT_STREQ(KindName(value), c.kind);
        // Comparing optionals checks both whether there is a value and which one it is.
        EXPECT_EQ(IntegerAs<int32_t>(value), c.int32);
        EXPECT_EQ(IntegerAs<uint16_t>(value), c.uint16);
        EXPECT_EQ(IntegerAs<int64_t>(value), c.int64);
        EXPECT_EQ(IntegerAs<uint64_t>(value), c.uint64);
        // NumberAs also takes integers: "7" gives 7.0, though IntegerAs refuses "7.0". The largest
        // uint64_t has no exact double, but the literal in the table rounds the same way, so the
        // two are equal.
        EXPECT_EQ(NumberAs(value), c.number);
        // A text pointer comes back for strings alone; a number is not turned into text.
        EXPECT_EQ(TextOf(value) != nullptr, std::string_view(c.kind) == "String");
    }
}

TEST(JsonRead, MembersAreFoundByNameAndKeepTheirOrder) {
    // The members are not in alphabetical order, so an object that sorted its keys would fail
    // here, with "Columns" first.
    const Json level = ParseJson(R"({
        "MapName": "level1", "Columns": 2, "Rows": 3, "Version": null,
        "Values": [1, 1, 1, 0, 2, 0], "extra": {"deep": [[], {"x": 1.5}]}
    })");
    std::vector<std::string> keys;
    for (const auto& [key, value] : level.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"MapName", "Columns", "Rows", "Version", "Values",
                                              "extra"}));
    // The dump shows that order and nested values survive a round trip; it is written without
    // spaces.
    EXPECT_EQ(level.dump(),
              R"({"MapName":"level1","Columns":2,"Rows":3,"Version":null,"Values":[1,1,1,0,2,0],)"
              R"("extra":{"deep":[[],{"x":1.5}]}})");

    // ASSERT, not EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(FindMember(level, "Rows"), nullptr);
    EXPECT_EQ(IntegerAs<int32_t>(*FindMember(level, "Rows")), 3);
    ASSERT_NE(FindMember(level, "Version"), nullptr);  // present though null
    EXPECT_TRUE(FindMember(level, "Version")->is_null());
    EXPECT_EQ(FindMember(level, "rows"), nullptr);            // names are case-sensitive
    EXPECT_EQ(FindMember(level["Values"], "Rows"), nullptr);  // not an object: nothing to find
    EXPECT_EQ(FindMember(ParseJson("7"), "Rows"), nullptr);
}

TEST(JsonRead, ARepeatedKeyKeepsTheLastValueInTheFirstPlace) {
    // "a" keeps its place ahead of "b" but takes the later value, 3.
    const Json small = ParseJson(R"({"a": 1, "b": 2, "a": 3})");
    EXPECT_EQ(small.dump(), R"({"a":3,"b":2})");

    // Large objects find repeats through an index; the outcome must be the same.
    std::string text = "{";
    std::string expected = "{";
    for (int i = 0; i < 40; ++i) {
        // Each member ends in a comma and a space, since the three repeats are still to be added.
        // The expected text puts its comma in front instead, except for the first member.
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        expected += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":" +
                    (i == 5    ? "\"again\""
                     : i == 39 ? "null"
                               : std::to_string(i));
    }
    // The repeats cover a number that becomes a string, the last key becoming null, and k16 given
    // the value it already had, which is why expected has no special case for it. 43 members go in
    // and 40 come out.
    text += "\"k5\": \"again\", \"k39\": null, \"k16\": 16}";
    EXPECT_EQ(ParseJson(text).dump(), expected + "}");
}

TEST(JsonRead, BadTextIsAParseErrorWithItsPositionAndCause) {
    using Cause = JsonParseError::Cause;
    struct Case {
        const char* text;
        const char* where;  // the position or reason in the message
        Cause cause;
    };
    // Columns count from 1 and point at the character that could not be accepted: in {"a": } the
    // closing brace is the seventh. 1e400 is well-formed JSON but too large for a double, so its
    // cause is NumberRange, not Syntax.
    const Case cases[] = {
        {"", "unexpected end of input", Cause::Syntax},
        {"{\"a\": }", "line 1, column 7", Cause::Syntax},
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", "line 3, column", Cause::Syntax},
        {"[1, 2,]", "line 1, column 7", Cause::Syntax},
        {"7 8", "line 1, column 3", Cause::Syntax},
        {"NaN", "line 1, column 1", Cause::Syntax},
        {"\"\xff\"", "ill-formed UTF-8", Cause::Syntax},
        {"{\"a\": 1} // note", "line 1, column 10", Cause::Syntax},
        {"1e400", "number overflow parsing '1e400'", Cause::NumberRange},
        {"{\"levels\": [{\"stars\": -1e999}]}", "'-1e999'", Cause::NumberRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto error = ErrorOf<JsonParseError>([&] { ParseJson(c.text); });
        ASSERT_TRUE(error);
        const std::string message = error->what();
        EXPECT_TRUE(message.starts_with("invalid JSON: ")) << message;
        EXPECT_NE(message.find(c.where), std::string::npos) << message;
        // The message shown to a user must not carry the library's tag; only detail() keeps it.
        EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
        // The library's own message keeps its tag, for the messages that quote it whole.
        EXPECT_TRUE(error->detail().starts_with("[json.exception.")) << error->detail();
        EXPECT_EQ(error->cause(), c.cause);
        // The same texts give an empty optional here instead of an exception.
        EXPECT_FALSE(TryParseJson(c.text).has_value());
    }
    EXPECT_EQ(TryParseJson("[1]"), Json::array({1}));
}

TEST(JsonRead, ANulByteIsRefusedWhereverItStands) {
    using namespace std::string_literals;
    // The JSON library stops at a NUL as at the end of the text, so whatever followed was lost.
    for (const std::string& text : {"[1]\0[2]"s, "{\"a\": 1}\0"s, "\0"s, "[\"a\0b\"]"s}) {
        // PrintToString shows the NUL as an escape, where a C string would end at it.
        SCOPED_TRACE(testing::PrintToString(text));
        const auto error = ErrorOf<JsonParseError>([&] { ParseJson(text); });
        ASSERT_TRUE(error);
        // The offset counts bytes from 0: 3 for the first text, 8 for the second. The s suffix on
        // the literals keeps the bytes after the NUL; without it the strings would end there.
        const std::string offset = std::to_string(text.find('\0'));
        EXPECT_EQ(std::string(error->what()), "invalid JSON: a NUL byte at offset " + offset);
        EXPECT_EQ(error->cause(), JsonParseError::Cause::Syntax);
        EXPECT_FALSE(TryParseJson(text).has_value());
    }
}

TEST(JsonRead, DeepNestingIsRefusedNotFollowed) {
    // nested(2) gives [[]], so depth is the number of arrays open at once.
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still accepted; one level more is refused.
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)).is_array());
    const auto error = ErrorOf<JsonParseError>([&] { ParseJson(nested(kMaxJsonDepth + 1)); });
    ASSERT_TRUE(error);
    // The message spells out 512, so a change to kMaxJsonDepth needs a change here too.
    EXPECT_EQ(std::string(error->what()),
              "invalid JSON: JSON nested deeper than 512 arrays and objects");
    EXPECT_EQ(error->cause(), JsonParseError::Cause::Depth);
    // With a million levels, a reader that called itself for each one could run out of stack. The
    // refusal has to be an ordinary exception.
    EXPECT_THROW(ParseJson(nested(1000000)), ParseError);
    // Objects count as levels too: one object around 512 arrays makes 513.
    EXPECT_FALSE(TryParseJson("{\"a\":" + nested(kMaxJsonDepth) + "}").has_value());
}

}  // namespace
}  // namespace engine
