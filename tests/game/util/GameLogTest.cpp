// GameLogTest.cpp: the log file: its line format, creating the file, odd messages, failures.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "game/util/GameLog.h"
#include "game/util/JSON.h"
#include "tests/support/store_temp_folder.h"
#include "tests/support/thrown.h"

using engine::testing::ReadFile;
using engine::testing::TempFolder;
using slipway::GameLog;
using slipway::JSON;

namespace {
/// Points the log into a fresh folder for one test.
class GameLogFile : public ::testing::Test {
protected:
    // LOGPATH is shared by the whole program, so its old value is kept in saved_ before the body
    // replaces it. The folder member is already built when the body uses it.
    GameLogFile() : saved_(GameLog::LOGPATH) {
        GameLog::LOGPATH = (folder / "GameLog.log").string();
    }
    // The body runs before the folder member is destroyed, so the log path is put back first.
    ~GameLogFile() override { GameLog::LOGPATH = saved_; }
    // Reads the path at the time of the call, so the text always comes from the file that LOGPATH
    // names now.
    std::string Text() const { return ReadFile(GameLog::LOGPATH.Get()); }

    TempFolder folder;

private:
    std::string saved_;
};

/// The project's version as CMakeLists.txt declares it.
std::string ProjectVersion() {
    // Taking the version from the build script gives the tests a source independent of the
    // program's own version value.
    const std::string cmake = ReadFile(std::string(SLIPWAY_SOURCE_DIR) + "/CMakeLists.txt");
    std::smatch m;
    // The group takes the digits and dots after VERSION, so "project(Slipway VERSION 1.2" yields
    // "1.2".
    if (!std::regex_search(cmake, m, std::regex(R"(project\(Slipway VERSION ([0-9.]+))")))
        return "?";
    return m[1];
}

/// "[Info][YYYY-MM-DD HH:MM:SS][version] " followed by the message and one LF.
std::regex LinePattern(const std::string& message) {
    // Escapes each dot, turning "1.2" into "1\.2"; a bare dot in the pattern would match any
    // character.
    std::string version = std::regex_replace(ProjectVersion(), std::regex(R"(\.)"), R"(\.)");
    // Group 1 holds the time, which the first test reads back. The message goes in as a pattern,
    // not as literal text, so callers must escape any special characters in it.
    return std::regex(R"(\[Info\]\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\]\[)" + version + R"(\] )" +
                      message + "\n");
}
}  // namespace

TEST_F(GameLogFile, TheFirstLineCreatesTheFileWithTagTimeVersionAndMessage) {
    GameLog::Log("Awake: Facebook app activated");
    const std::string text = Text();
    std::smatch m;
    // regex_match must cover the whole text, so this also proves that the file holds exactly one
    // line. The match results point into text, which therefore has to be a named variable that
    // outlives them.
    ASSERT_TRUE(std::regex_match(text, m, LinePattern("Awake: Facebook app activated"))) << text;

    // The time is the local time of the call, to the second.
    std::tm written{};
    ASSERT_NE(strptime(m[1].str().c_str(), "%Y-%m-%d %H:%M:%S", &written), nullptr);
    // A negative value makes mktime work out whether daylight saving applies. The zero left by the
    // initializer would put the time an hour off in summer.
    written.tm_isdst = -1;
    // The written time has lost its fraction of a second and some time has passed since, hence the
    // tolerance.
    EXPECT_LE(std::abs(std::difftime(std::time(nullptr), std::mktime(&written))), 2.0);
}

TEST_F(GameLogFile, EveryCallAppendsOneLineEvenForAnEmptyOrMultiLineMessage) {
    GameLog::Log("first");
    GameLog::Log("");
    GameLog::Log("two\nlines");
    // A number can be logged directly and appears as its decimal text.
    GameLog::Log(42);
    const std::string text = Text();
    // A match runs from the tag to the first line feed. The second half of the two-line message
    // has no tag and is skipped, so four calls give four matches.
    const std::regex whole("(" + std::string(R"(\[Info\]\[[^\]]+\]\[[^\]]+\] )") + "[^\n]*\n)");
    std::vector<std::string> lines;
    for (std::sregex_iterator it(text.begin(), text.end(), whole), end; it != end; ++it)
        lines.push_back((*it)[1]);
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_TRUE(std::regex_match(lines[0], LinePattern("first")));
    EXPECT_TRUE(std::regex_match(lines[1], LinePattern("")))
        << "an empty message keeps the space and the LF";
    EXPECT_TRUE(std::regex_match(lines[2], LinePattern("two"))) << lines[2];
    EXPECT_NE(text.find("] two\nlines\n["), std::string::npos)
        << "the line feed is written unchanged";
    EXPECT_TRUE(std::regex_match(lines[3], LinePattern("42")));
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(GameLogFile, TheJsonHelpersSerializingLineReachesTheFile) {
    // Connects the JSON helper's file hook to the log; without it the serializing line would not
    // reach this file.
    GameLog::TakeJsonLines();
    const std::vector<int32_t> list{1, 2};
    const std::string text = JSON::To(list);
    // The hook is shared, so it is cleared before the check and stays cleared for later tests.
    JSON::fileLog = nullptr;
    EXPECT_NE(Text().find("] Success Serializing [ " + text + " ]\n"), std::string::npos) << Text();
}

TEST_F(GameLogFile, ClearLogsDeletesTheFileAndTheNextLineStartsANewOne) {
    GameLog::Log("old");
    GameLog::ClearLogs();
    EXPECT_FALSE(std::filesystem::exists(GameLog::LOGPATH.Get()));
    EXPECT_NO_THROW(GameLog::ClearLogs()) << "a missing file is not an error";
    GameLog::Log("new");
    // Matching the entire file against one line shows that nothing of "old" is left.
    EXPECT_TRUE(std::regex_match(Text(), LinePattern("new")));
}

TEST_F(GameLogFile, ALineThatCannotBeWrittenIsLostWithOneWarningAndNeverRaises) {
    // A log path in a missing folder and one that is a folder: the same answer.
    std::filesystem::create_directory(folder / "a-folder");
    for (const std::string& path :
         {(folder / "no-such-folder" / "GameLog.log").string(), (folder / "a-folder").string()}) {
        GameLog::LOGPATH = path;
        engine::LogCapture log;
        EXPECT_NO_THROW(GameLog::Log("lost"));
        EXPECT_NO_THROW(GameLog::Log("lost again"));
        // Each of the two paths must give its own warning within one process, so the limit cannot
        // be once per process; changing the path allows a new one.
        ASSERT_EQ(log.Lines().size(), 1u) << path << ": one warning for the run";
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("the log file \"" + path + "\" cannot be written ("),
                  std::string::npos)
            << log.Lines()[0].text;
    }
    // A failed write must leave the disk as it was: the missing parent folder is not created on
    // the way.
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a-folder"));
}

TEST(Application, TheVersionIsTheProjectVersion) {
    EXPECT_EQ(engine::Application::version(), ProjectVersion());
    EXPECT_EQ(engine::Application::title(), "Slipway " + ProjectVersion());
}
