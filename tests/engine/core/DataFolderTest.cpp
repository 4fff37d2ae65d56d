// DataFolderTest.cpp: choosing the data folder from the flag and the environment;
// a test run's programs keep off the player's folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Sets the variables the choice reads for one test and puts the old values back after it.
class DataFolderTest : public ::testing::Test {
protected:
    // Saving and restoring both walk this list, so a variable that a test changes must be named
    // here or its value leaks into later tests.
    static constexpr const char* kNames[] = {"SLIPWAY_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    // The old values are saved before anything is overwritten. HOME then points into the temporary
    // folder, so the fallback under .local/share creates its folders there and not in the real
    // home.
    DataFolderTest() {
        for (const char* name : kNames)
            if (const char* value = getenv(name)) saved_[name] = value;
        Set("HOME", (place / "home").string());
        Set("SLIPWAY_DATA_DIR", std::nullopt);
        Set("XDG_DATA_HOME", std::nullopt);
    }
    // A name without a saved entry was unset before the test, so it is unset again and not left as
    // an empty string.
    ~DataFolderTest() override {
        for (const char* name : kNames)
            Set(name, saved_.contains(name) ? std::optional(saved_[name]) : std::nullopt);
    }
    // No value removes the variable, while an empty string sets it to empty. The cases below need
    // both states.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    testing::TempFolder place;

private:
    std::map<std::string, std::string> saved_;
};

TEST_F(DataFolderTest, TheFirstChoiceThatIsSetWins) {
    const fs::path flag = place / "flag", env = place / "env", xdg = place / "xdg";
    const fs::path home = place / "home" / ".local" / "share" / "slipway";
    struct Case {
        const char* name;
        std::optional<std::string> flag, slipwayDataDir, xdgDataHome;
        fs::path expected;
    };
    // The rows go down in priority. The flag and SLIPWAY_DATA_DIR name the folder itself, while
    // XDG_DATA_HOME names a parent: with xdg set, the result is xdg/slipway. A relative XDG value
    // falls through to the home folder.
    const Case cases[] = {
        {"flag over all", flag.string(), env.string(), xdg.string(), flag},
        {"variable over XDG", std::nullopt, env.string(), xdg.string(), env},
        {"empty variable is unset", std::nullopt, "", xdg.string(), xdg / "slipway"},
        {"XDG", std::nullopt, std::nullopt, xdg.string(), xdg / "slipway"},
        {"relative XDG is ignored", std::nullopt, std::nullopt, "relative/xdg", home},
        {"home", std::nullopt, std::nullopt, std::nullopt, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("SLIPWAY_DATA_DIR", c.slipwayDataDir);
        Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(ResolveDataFolder(c.flag), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(DataFolderTest, ARelativeChoiceBecomesAbsolute) {
    const fs::path before = fs::current_path();
    fs::current_path(place.Path());
    fs::path folder = ResolveDataFolder("rel/data");
    // The working directory belongs to the whole process, so it is put back before the checks. The
    // result must still name the folder under the temporary place, which a path left relative
    // would not.
    fs::current_path(before);
    EXPECT_EQ(folder, place / "rel" / "data");
    EXPECT_TRUE(fs::is_directory(place / "rel" / "data"));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsLoggedNotThrown) {
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // the user's permissions, root's included.
    testing::WriteFile(place / "file", "");
    const fs::path blocked = place / "file" / "data";
    LogCapture log;
    // The path asked for still comes back, so the single Error line is what tells of the failure.
    EXPECT_EQ(ResolveDataFolder(blocked.string()), blocked);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(blocked.string()), std::string::npos) << log.Lines()[0].text;
}

// An empty flag throws, unlike an empty SLIPWAY_DATA_DIR, which counts as unset.
TEST_F(DataFolderTest, AnEmptyFlagIsRefused) { EXPECT_THROW(ResolveDataFolder(""), ArgumentError); }

}  // namespace
}  // namespace engine

namespace slipway {
namespace {
namespace fs = std::filesystem;

TEST(TestRun, TheProgramsItStartsKeepOffThePlayersDataFolder) {
    // The run's own folder, where a program started with no --data-dir writes its log file.
    const fs::path folder = engine::Application::persistentDataPath();
    const fs::path outbox = folder / "analytics-outbox.jsonl";
    std::error_code none;
    // The outbox may already exist from an earlier program of the same run, so its presence alone
    // proves nothing. The size taken here lets the last check demand growth, with 0 standing for
    // no file yet.
    const auto sizeBefore = fs::exists(outbox) ? fs::file_size(outbox, none) : 0;
    const testing::ProgramRun run =
        testing::RunProgram("slipway", std::string("--headless --frames 3 --assets ") +
                                           SLIPWAY_SOURCE_DIR + "/tests/fixtures/play-assets");
    ASSERT_EQ(run.code, 0) << run.out;
    ASSERT_TRUE(fs::exists(outbox)) << "nothing written in " << folder;
    EXPECT_GT(fs::file_size(outbox), sizeBefore) << "the program wrote elsewhere";
}

}  // namespace
}  // namespace slipway
