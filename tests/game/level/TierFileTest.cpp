// TierFileTest.cpp: the tier file's entries, and errors that name the file and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "game/level/MapLoader.h"
#include "game/level/MapsTiers.h"
#include "game/level/TierFile.h"
#include "tests/support/store_temp_folder.h"
#include "tests/support/thrown.h"

namespace slipway {
namespace {

namespace fs = std::filesystem;

// Tests ReadTierFile on literal JSON, then LoadTier on real files below a temporary folder. The
// parsing tests touch no disk: they pass a text and a name, and that name has to come back in the
// error. The fixture points the global resource root at its folder, so a name such as Maps/level1
// resolves there for as long as a test runs. This text fills the level files, and the loading
// tests compare it with what a level holds after loadJson, which is a later step than LoadTier.
const char kLevel[] = R"({"MapName":"a","Columns":1,"Rows":3,"Version":"1","Values":[1,0,2]})";

// The second entry has its keys in another order and an extra "note", so fields are found by name
// and an unknown key is passed over. Its maxSteps of 0 is accepted.
TEST(LoaderTierFile, ReadsEveryEntryInOrder) {
    auto entries =
        ReadTierFile(R"({"levels":[{"map":"Maps/level1","spawn":{"x":1,"y":2},"maxSteps":4},
                                              {"maxSteps":0,"spawn":{"y":0,"x":3},"map":"Maps/level2","note":1}]})",
                     "tier0");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].map, "Maps/level1");
    EXPECT_EQ(entries[0].spawn, (engine::GridPoint{1, 2}));
    EXPECT_EQ(entries[0].maxSteps, 4);
    EXPECT_EQ(entries[1].map, "Maps/level2");
    EXPECT_EQ(entries[1].spawn, (engine::GridPoint{3, 0}));
    // An empty list is a valid tier with no entries, not an error.
    EXPECT_TRUE(ReadTierFile(R"({"levels":[]})", "tier0").empty());
}

TEST(LoaderTierFile, ADamagedFileIsAParseErrorNamingTheFileAndTheEntry) {
    // Put in front of a damaged entry, this valid one moves the damage to entry 2, which shows
    // that entries are counted from 1 and that the right one is blamed.
    const std::string good = R"({"map":"m","spawn":{"x":1,"y":1},"maxSteps":3})";
    struct Case {
        std::string text, names;
    };
    // Each text is damaged in one way. The explicit length 15 keeps the NUL and the x after it,
    // where a plain literal would end at the NUL; the 13 characters before it put the NUL at
    // offset 13. Column 13 is one past the 12 characters of the cut second line. 1.0 is refused
    // although its value is whole. 2147483648 and -2147483649 lie one outside the 32-bit range,
    // and 18446744073709551615 would turn into -1 if it were narrowed instead of checked.
    const Case cases[] = {
        {"{\"levels\":[", "tier file 'Data/Tiers/tier0': not valid JSON"},
        {"{\"levels\":[\n{\"map\": \"m\",", "not valid JSON (parse error at line 2, column 13"},
        {std::string("{\"levels\":[]}\0x", 15), "not valid JSON (a NUL byte at offset 13)"},
        {"[]", "tier file 'Data/Tiers/tier0': expected an object"},
        {R"({"levels":{}})", "tier file 'Data/Tiers/tier0': expected an object"},
        {"{\"levels\":[" + good + ",7]}", "entry 2: not an object"},
        {"{\"levels\":[" + good + R"(,{"spawn":{"x":1,"y":1},"maxSteps":3}]})", "entry 2: \"map\""},
        {R"({"levels":[{"map":"","spawn":{"x":1,"y":1},"maxSteps":3}]})", "entry 1: \"map\""},
        {R"({"levels":[{"map":"m","spawn":[1,1],"maxSteps":3}]})", "entry 1: \"spawn\""},
        {R"({"levels":[{"map":"m","spawn":{"x":1.0,"y":1},"maxSteps":3}]})",
         "entry 1, spawn: \"x\""},
        {R"({"levels":[{"map":"m","spawn":{"x":1},"maxSteps":3}]})", "entry 1, spawn: \"y\""},
        {R"({"levels":[{"map":"m","spawn":{"x":1,"y":1}}]})",
         "entry 1: \"maxSteps\" must be an integer"},
        {R"({"levels":[{"map":"m","spawn":{"x":1,"y":1},"maxSteps":2147483648}]})",
         "entry 1: \"maxSteps\" is out of range"},
        {R"({"levels":[{"map":"m","spawn":{"x":-2147483649,"y":1},"maxSteps":3}]})",
         "entry 1, spawn: \"x\" is out of range"},
        {R"({"levels":[{"map":"m","spawn":{"x":1,"y":1},"maxSteps":18446744073709551615}]})",
         "entry 1: \"maxSteps\" is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const testing::Thrown thrown =
            testing::ThrownBy([&] { ReadTierFile(c.text, "Data/Tiers/tier0"); });
        EXPECT_EQ(thrown.kind, "ParseError");
        // Checked for each case as well, because most of the expected fragments name only the
        // entry.
        EXPECT_TRUE(thrown.Names("tier file 'Data/Tiers/tier0'")) << thrown.message;
        EXPECT_TRUE(thrown.Names(c.names)) << thrown.message;
    }
}

class LoaderTierResources : public ::testing::Test {
protected:
    // The old root has to be read before SetRoot replaces it, which the initializer list ensures.
    // Only level1.json is written here; a test adds its own tier file and further levels.
    LoaderTierResources() : savedRoot_(engine::Resources::Root()) {
        fs::create_directories(root / "Data" / "Tiers");
        fs::create_directories(root / "Maps");
        engine::testing::WriteFile(root / "Maps" / "level1.json", kLevel);
        engine::Resources::SetRoot(root.Path());
    }
    // The root is process-wide, so it is put back for the tests that follow. The body runs before
    // the members are destroyed, so the resources stop pointing at the folder while its object
    // still exists.
    ~LoaderTierResources() override { engine::Resources::SetRoot(savedRoot_); }
    // Writes the file that TierResourceName(0) leads to; the resource name leaves out the .json
    // ending.
    void WriteTier(const std::string& text) {
        engine::testing::WriteFile(root / "Data" / "Tiers" / "tier0.json", text);
    }

    engine::testing::TempFolder root;

private:
    fs::path savedRoot_;
};

TEST_F(LoaderTierResources, LoadTierMakesOneLevelObjectPerEntry) {
    WriteTier(R"({"levels":[{"map":"Maps/level1","spawn":{"x":0,"y":2},"maxSteps":6}]})");
    auto tier = LoadTier(TierResourceName(0));
    ASSERT_EQ(tier->maps().size(), 1u);
    MapLoader& level = *tier->maps()[0];
    // The level keeps its full path without .json, although the file on disk has that ending.
    EXPECT_EQ(level.MapJsonName, (root.Path() / "Maps/level1").string());
    EXPECT_EQ(level.spawnPoint, (engine::GridPoint{0, 2}));
    EXPECT_EQ(level.MaxSteps, 6);
    // The level's text is read when it is loaded, not with the tier.
    EXPECT_FALSE(level.MapJson);
    level.loadJson();
    // The text is kept unchanged, and the same loadJson call also makes the name and the values
    // available.
    EXPECT_EQ(level.MapJson, kLevel);
    EXPECT_EQ(level.mapName(), "a");
    EXPECT_EQ(level.values(), (std::vector<int64_t>{1, 0, 2}));
}

TEST_F(LoaderTierResources, ALevelFileGoneOrUnreadableByItsLoadIsNamedThen) {
    // Both level files must exist while the tier loads, since LoadTier itself refuses an entry
    // whose file is missing. Removing one afterwards leaves loadJson to report it.
    engine::testing::WriteFile(root / "Maps" / "level2.json", kLevel);
    WriteTier(R"({"levels":[{"map":"Maps/level1","spawn":{"x":0,"y":2},"maxSteps":6},
                            {"map":"Maps/level2","spawn":{"x":0,"y":0},"maxSteps":1}]})");
    auto tier = LoadTier(TierResourceName(0));
    ASSERT_EQ(tier->maps().size(), 2u);
    fs::remove(root / "Maps" / "level1.json");
    testing::Thrown thrown = testing::ThrownBy([&] { tier->maps()[0]->loadJson(); });
    EXPECT_EQ(thrown.kind, "ArgumentError");
    EXPECT_TRUE(
        thrown.Names("level file '" + (root.Path() / "Maps/level1").string() + "' not found"))
        << thrown.message;
    // A folder where the file was cannot be read either; the other level still loads.
    fs::create_directories(root / "Maps" / "level1.json");
    EXPECT_EQ(testing::ThrownBy([&] { tier->maps()[0]->loadJson(); }).kind, "ArgumentError");
    tier->maps()[1]->loadJson();
    EXPECT_EQ(tier->maps()[1]->MapJson, kLevel);
}

TEST_F(LoaderTierResources, AMissingFileIsNamedWithTheEntryThatWantsIt) {
    // Used twice: first with no tier file, as the fixture makes only its folder, then with a tier
    // whose second entry names a level that was never written.
    const auto load = [] { LoadTier(TierResourceName(0)); };
    testing::Thrown thrown = testing::ThrownBy(load);
    EXPECT_EQ(thrown.kind, "ArgumentError");
    EXPECT_TRUE(thrown.Names("tier file 'Data/Tiers/tier0' not found")) << thrown.message;
    WriteTier(R"({"levels":[{"map":"Maps/level1","spawn":{"x":0,"y":2},"maxSteps":6},
                            {"map":"Maps/level9","spawn":{"x":0,"y":0},"maxSteps":1}]})");
    thrown = testing::ThrownBy(load);
    EXPECT_EQ(thrown.kind, "ArgumentError");
    // Both files are named by their place on disk.
    EXPECT_TRUE(thrown.Names("Data/Tiers/tier0', entry 2: level file '" +
                             (root.Path() / "Maps/level9").string() + "' not found"))
        << thrown.message;
}

}  // namespace
}  // namespace slipway
