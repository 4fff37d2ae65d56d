// ResourcesTest.cpp: text resources by name, refused names, and finding the assets folder.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "game/level/LevelFileText.h"
#include "tests/support/store_temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteFile;

// Tests how Resources turns names into text, which names and file sizes it refuses, and where it
// finds the assets folder. The root is shared by the whole process, so the ResourcesTest fixture
// saves it, points it at a temporary folder of sample files and puts it back in its destructor.
// The ResourcesAssetsFolder tests do without the fixture, and the one that loads a level saves and
// restores the root itself. Refusals are checked by error type and often by message text, since
// the message must name the offending input.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : savedRoot_(Resources::Root()) {
        fs::create_directories(root / "Data" / "Maps");
        WriteFile(root / "Data" / "Maps" / "level12.json", "{\"Rows\": 3}");
        WriteFile(root / "both.json", "json");
        WriteFile(root / "both.txt", "txt");
        WriteFile(root / "notes.txt", "");
        WriteFile(root / "plain", "as named");
        fs::create_directory(root / "folder.json");  // a folder is not a resource
        WriteFile(root / "folder.txt", "the file");
        // Starts with two dots but is an ordinary file name, so a check for ".." must compare
        // whole path parts, not prefixes.
        WriteFile(root / "..dots.txt", "dots");
        Resources::SetRoot(root.Path());
    }
    ~ResourcesTest() override { Resources::SetRoot(savedRoot_); }

    TempFolder root;

private:
    fs::path savedRoot_;
};

TEST_F(ResourcesTest, ANameFindsJsonThenTxtThenTheNameItself) {
    // "both" has two files and the .json one wins; "folder" passes over the directory folder.json
    // and reads folder.txt; doubled slashes and "." parts do no harm.
    const std::pair<const char*, const char*> found[] = {
        {"Data/Maps/level12", "{\"Rows\": 3}"},
        {"both", "json"},
        {"both.txt", "txt"},
        {"notes", ""},
        {"plain", "as named"},
        {"folder", "the file"},
        {"..dots", "dots"},
        {"Data//Maps/./level12", "{\"Rows\": 3}"},
    };
    for (const auto& [name, text] : found) {
        SCOPED_TRACE(name);
        // Comparing with an optional keeps the empty file "notes", which holds an empty string,
        // apart from a missing one, which gives nullopt.
        ASSERT_EQ(Resources::LoadText(name), std::optional<std::string>(text));
        EXPECT_TRUE(Resources::Exists(name));
    }
    // Misses are an absent file, a folder, a wrong extension that doesn't fall back to the .json
    // file, and a name that differs only in case.
    for (const char* name : {"Data/Maps/level13", "Data", "Data/Maps/level12.txt", "PLAIN"}) {
        EXPECT_EQ(Resources::LoadText(name), std::nullopt) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
    }
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootAreRefused) {
    using namespace std::string_literals;
    // "Data/Maps/.." would stay inside the root and is refused all the same: any ".." part is
    // enough. The s suffix on the last name keeps its embedded NUL, where a plain literal would
    // end.
    const std::pair<std::string, const char*> refused[] = {
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {"../outside", "\"..\""},
        {"Data/../../outside", "\"..\""},
        {"Data/Maps/..", "\"..\""},
        {"Data\\Maps\\level12", "backslash"},
        {"Data/Maps/level12\0.json"s, "NUL"},
    };
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Resources::Exists(name), ArgumentError);
        try {
            Resources::LoadText(name);
            ADD_FAILURE() << "not refused";
        } catch (const ArgumentError& error) {
            std::string message = error.what();
            // The message must show the NUL as a backslash and a zero, so the expected text spells
            // it that way.
            std::string shown =
                name.find('\0') == std::string::npos ? name : "Data/Maps/level12\\0.json";
            EXPECT_NE(message.find("\"" + shown + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(why), std::string::npos) << message;
        }
    }
}

TEST_F(ResourcesTest, LoadingNeedsARoot) {
    // "plain" exists in the fixture's folder, so only the missing root can make these calls throw,
    // and they do so rather than report the name as not found.
    Resources::SetRoot({});
    EXPECT_THROW(Resources::LoadText("plain"), InvalidOperationError);
    EXPECT_THROW(Resources::Exists("plain"), InvalidOperationError);
}

// A damaged level file of gigabytes would cost many times that in memory to parse: it is refused
// by its size, naming it, before any of it is read. Sparse files: no disk is filled.
TEST_F(ResourcesTest, ATextFileBeyondSixteenMiBIsRefusedUnread) {
    const struct {
        const char* name;
        std::uintmax_t bytes;
        // The limit is inclusive: 16 << 20 = 16777216 bytes are read, 16777217 are refused.
        bool read;
    } cases[] = {{"at-the-limit", std::uintmax_t{16} << 20, true},
                 {"a-byte-over", (std::uintmax_t{16} << 20) + 1, false},
                 {"huge", std::uintmax_t{1} << 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root / (std::string(c.name) + ".json");
        WriteFile(file, "");
        std::error_code unsupported;
        fs::resize_file(file, c.bytes, unsupported);
        // GTEST_SKIP returns from the whole test, so the cases after this one don't run either.
        if (unsupported) GTEST_SKIP() << "this file system has no sparse files of that size";
        if (c.read) {
            EXPECT_EQ(Resources::LoadText(c.name)->size(), c.bytes);
            EXPECT_EQ(slipway::ReadTextFile(file).size(), c.bytes);
            continue;
        }
        // Resources and ReadTextFile must keep the same limit and wording, so both go through the
        // same checks.
        for (const auto& read : {std::function<void()>([&] { Resources::LoadText(c.name); }),
                                 std::function<void()>([&] { slipway::ReadTextFile(file); })}) {
            try {
                read();
                ADD_FAILURE() << "read";
            } catch (const EngineError& e) {
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("at most 16 MiB"), std::string::npos)
                    << e.what();
            }
        }
    }
}

TEST(ResourcesAssetsFolder, TheFlagWinsAndMustBeAFolder) {
    TempFolder place;
    WriteFile(place / "file", "");
    // The executable path leads nowhere, which shows that a given folder is enough by itself.
    EXPECT_EQ(Resources::FindAssetsFolder(place.Path().string(), "/nowhere/bin/slipway"),
              place.Path());
    // A bad folder raises an error naming it, even though no other place was given to search.
    for (const fs::path& bad : {place / "file", place / "missing"}) {
        try {
            Resources::FindAssetsFolder(bad.string());
            ADD_FAILURE() << bad << " accepted";
        } catch (const ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.string()), std::string::npos)
                << error.what();
        }
    }
}

TEST(ResourcesAssetsFolder, BesideTheBinaryThenTheInstalledShareFolder) {
    TempFolder place;
    const fs::path executable = place / "bin" / "slipway";
    const fs::path beside = place / "bin" / "assets";
    const fs::path installed = place / "share" / "slipway" / "assets";
    try {
        // Nothing exists yet, so the error must name both places that were searched. The
        // executable is never created: the search works from its path alone.
        Resources::FindAssetsFolder(std::nullopt, executable);
        ADD_FAILURE() << "found an assets folder in an empty place";
    } catch (const ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find(beside.string()), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(installed.string()), std::string::npos)
            << error.what();
    }
    // The installed folder is made first to prove the fallback; once the one beside the binary
    // exists it wins, though both are there.
    fs::create_directories(installed);
    EXPECT_EQ(Resources::FindAssetsFolder(std::nullopt, executable), installed);
    fs::create_directories(beside);
    EXPECT_EQ(Resources::FindAssetsFolder(std::nullopt, executable), beside);
}

TEST(ResourcesAssetsFolder, TheBuiltGameFindsItsLevels) {
    const fs::path assets = Resources::FindAssetsFolder(std::nullopt);
    // equivalent compares the folders themselves, so a different spelling of the same path still
    // passes.
    EXPECT_TRUE(fs::equivalent(assets, fs::path(SLIPWAY_BINARY_DIR) / "assets")) << assets;

    const fs::path saved = Resources::Root();
    Resources::SetRoot(assets);
    std::optional<std::string> level = Resources::LoadText("Data/StreamingAssets/JSONMaps/level1");
    // Put back before the ASSERT below, which returns at once on failure and would leave the root
    // changed for later tests.
    Resources::SetRoot(saved);
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(ParseJson(*level).at("Values").is_array());
}

}  // namespace
}  // namespace engine
