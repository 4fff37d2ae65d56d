// JsonTest.cpp: the JSON helpers: type names, loops, indentation, error reports, registered
// types only, the field serializer's text, and the rewrites of the type-name keys.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/util/JSON.h"

using namespace slipway;
using engine::LogCapture;

namespace {

struct Coin {
    int32_t value = 0;
    bool operator==(const Coin&) const = default;
};
constexpr auto Describe(engine::Type<Coin>) {
    return engine::Record<Coin>("Coin", engine::Field("value", &Coin::value));
}

struct Purse {
    std::string owner;
    std::vector<Coin> coins;
    float weight = 0;
    bool operator==(const Purse&) const = default;
};
constexpr auto Describe(engine::Type<Purse>) {
    return engine::Record<Purse>("Purse", engine::Field("owner", &Purse::owner),
                                 engine::Field("coins", &Purse::coins),
                                 engine::Field("weight", &Purse::weight));
}

// A record that can point back at itself.
struct Node {
    int32_t id = 0;
    std::shared_ptr<Node> next;
};
constexpr auto Describe(engine::Type<Node>) {
    return engine::Record<Node>("Node", engine::Field("id", &Node::id),
                                engine::Field("next", &Node::next));
}

// Described, but never registered.
struct Stranger {
    int32_t id = 0;
};
constexpr auto Describe(engine::Type<Stranger>) {
    return engine::Record<Stranger>("Stranger", engine::Field("id", &Stranger::id));
}

class JsonTest : public ::testing::Test {
protected:
    JsonTest() {
        JSON::fileLog = [this](const std::string& line) { fileLines.push_back(line); };
        engine::JsonTypes::Register<Coin>();
        engine::JsonTypes::Register<Purse>();
        engine::JsonTypes::Register<Node>();
    }
    ~JsonTest() override { JSON::fileLog = nullptr; }

    const Purse purse{"Ann", {{5}, {7}}, 1.5f};
    std::vector<std::string> fileLines;  // what reached the file log
    LogCapture log;
};

}  // namespace

TEST_F(JsonTest, ToWritesTypeNamesAndLogsTheTextOnce) {
    const std::string text = JSON::To(purse);
    EXPECT_EQ(text, R"({"$type":"Purse","owner":"Ann","coins":{"$type":"List<Coin>","$values":)"
                    R"([{"$type":"Coin","value":5},{"$type":"Coin","value":7}]},"weight":1.5})");
    EXPECT_EQ(fileLines, (std::vector<std::string>{"Success Serializing [ " + text + " ]"}));
    EXPECT_EQ(JSON::From<Purse>(text), purse);
}

TEST_F(JsonTest, PrettyPrintIndentsWhateverTheFlagSays) {
    for (bool flag : {false, true}) {
        const std::string text = JSON::To(Coin{3}, flag);
        EXPECT_EQ(text, "{\n  \"$type\": \"Coin\",\n  \"value\": 3\n}");
    }
    EXPECT_TRUE(fileLines.empty());  // only the plain form logs
}

TEST_F(JsonTest, ALoopIsReportedByDefaultAndLeftOutQuietlyWithAnAction) {
    auto node = std::make_shared<Node>();
    node->id = 1;
    node->next = node;
    EXPECT_EQ(JSON::To(*node), R"({"$type":"Node","id":1})");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("[JSON SERIALIZING ERROR]Self referencing loop"))
        << log.Lines()[0].text;

    log.Clear();
    std::vector<std::string> told;
    EXPECT_EQ(JSON::To(*node, [&](const std::string& m) { told.push_back(m); }), R"({"id":1})");
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(log.Lines().empty());
    node->next.reset();  // no leak from the loop
}

TEST_F(JsonTest, FromReportsEveryErrorAndGoesOn) {
    const std::string malformed = R"({"$type":"Purse","owner":)";
    std::optional<Purse> none;
    EXPECT_NO_THROW(none = JSON::From<Purse>(malformed));
    EXPECT_FALSE(none);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("[JSON DESERIALIZING ERROR]not JSON"));
    EXPECT_TRUE(log.Lines()[0].text.ends_with("; JSON: " + malformed));

    // A number the library cannot hold is reported like malformed text, not thrown.
    log.Clear();
    EXPECT_FALSE(JSON::From<Purse>(R"({"weight":1e999})"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(
        log.Lines()[0].text.starts_with("[JSON DESERIALIZING ERROR]JSON that cannot be read"));
    EXPECT_THROW(JSON::UFrom<Purse>(R"({"weight":1e999})"), engine::ParseError);

    // A bad member is left out and the rest is read; the action hears of each error first.
    log.Clear();
    std::vector<std::string> told;
    const auto read =
        JSON::From<Purse>(R"({"owner":7,"coins":[{"value":"x"},{"value":2}],"weight":2})",
                          [&](const std::string& m) { told.push_back(m); });
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (Purse{"", {{0}, {2}}, 2}));  // the coin stays, without its bad value
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "member \"owner\" is not a text");
    EXPECT_EQ(told[1], "member \"coins\" record 0 member \"value\" is not a 32-bit integer");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].text, "[JSON DESERIALIZING ERROR]" + told[1]);
}

TEST_F(JsonTest, FromBuildsOnlyRegisteredTypes) {
    std::vector<std::string> told;
    auto tell = [&](const std::string& m) { told.push_back(m); };
    // A "$type" naming an unknown type is refused, and so is a known type in the wrong place.
    const auto read = JSON::From<Purse>(
        R"({"owner":"Bo","coins":{"$type":"List<Coin>","$values":[{"$type":"Stranger","id":1},)"
        R"({"$type":"Purse"},{"$type":"Coin","value":4}]}})",
        tell);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coins, (std::vector<Coin>{{4}}));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0],
              "member \"coins\" record 0 names the type 'Stranger', which is not registered");
    EXPECT_EQ(told[1], "member \"coins\" record 1 names the type 'Purse', not 'Coin'");
    // A type that was described but never registered is never made.
    told.clear();
    EXPECT_FALSE(JSON::From<Stranger>(R"({"id":3})", tell));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "the text would be a 'Stranger', which is not registered");
    EXPECT_FALSE(JSON::From<Purse>(R"({"$type":"Node","id":1})", tell));
}

TEST_F(JsonTest, TheFieldSerializerWritesPlainFieldsAndThrowsOnBadText) {
    EXPECT_EQ(JSON::UTo(purse),
              R"({"owner":"Ann","coins":[{"value":5},{"value":7}],"weight":1.5})");
    EXPECT_EQ(JSON::UFrom<Purse>(JSON::UTo(purse)), purse);
    EXPECT_EQ(JSON::UFrom<Purse>(R"({"weight":3,"extra":true})"),
              (Purse{"", {}, 3}));  // unknown members ignored
    EXPECT_THROW(JSON::UFrom<Purse>(R"({"coins":5})"), engine::ParseError);
    EXPECT_THROW(JSON::UFrom<Purse>("{"), engine::ParseError);
    EXPECT_TRUE(log.Lines().empty());  // no handler of its own
}

TEST_F(JsonTest, TheStoreRewritesReplaceEveryTypeKeyAndComeBack) {
    const std::string text =
        R"({"$type":"A","x":{"$type":"B","$values":[1]},"note":"keep $ this"})";
    const std::string stored = JSON::ConvertToDataBase(text);
    EXPECT_EQ(stored, R"({"_type":"A","x":{"_type":"B","_values":[1]},"note":"keep $ this"})");
    EXPECT_EQ(JSON::DeconvertFromDataBase(stored), text);
    // Plain text replacement: inside string values and longer names too.
    EXPECT_EQ(JSON::DeconvertFromDataBase(R"({"my_type":"a_type","_values":0})"),
              R"({"my$type":"a$type","$values":0})");
}
