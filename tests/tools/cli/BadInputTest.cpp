// BadInputTest.cpp: bad command lines, files and folders given to the real binaries: each
// row's exit status and the message that must name what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_sql.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

struct BadInput {
    const char* program;  // "slipway" or "slipway-levels"
    // "{fixtures}" stands for the tests' fixture folder, "{data}" for a fresh folder of the row's
    // own; a slipway row without "--data-dir" gets "--data-dir {data}" added.
    std::string args;
    int code;
    std::string says;  // a part of the output that must be there; "{data}" as in `args`
    // Readies the row's folder before the run (a damaged or locked file, say).
    std::function<void(const std::filesystem::path& data)> prepare = nullptr;
};

std::string Expanded(std::string text, const std::string& name, const std::string& value) {
    for (size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

const std::string kPlayAssets = " --assets {fixtures}/play-assets";
const std::string kLevels = "{data}/assets/Data/StreamingAssets/JSONMaps/";

// A copy of the play-assets pack in "{data}/assets" with one file (under Data/) replaced.
std::function<void(const std::filesystem::path&)> PackWith(std::string file, std::string text) {
    return [file, text](const std::filesystem::path& data) {
        const auto assets = data / "assets";
        std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures/play-assets",
                              assets, std::filesystem::copy_options::recursive);
        engine::testing::WriteFile(assets / "Data" / file, text);
    };
}
const std::string kCopiedPack = " --assets {data}/assets";
// A store holding an earlier win, in a file that SQLite can only read.
void ReadOnlyStore(const std::filesystem::path& data) {
    engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3")
        ->SetString("LastSave", "{\"levels\":[]}");
    engine::testing::MarkSqliteReadOnly(data / "prefs.sqlite3");
}
// A store that opens, then refuses to write "LastSave" as a full disk would.
void FullStore(const std::filesystem::path& data) {
    engine::SqlitePreferenceStore::Open(data / "prefs.sqlite3")->SetString("Sound", "on");
    engine::testing::RunSql(data / "prefs.sqlite3",
                            "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'LastSave' "
                            "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
}
const std::string kThirteenCoins =
    R"({"MapName":"coins","Columns":3,"Rows":16,"Version":"1","Values":[
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
1,0,3,3,3,3,3,3,3,3,3,3,3,3,3,2,
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]})";
const std::string kSpawnOffTheBoard = R"({"levels":[
{"map":"Data/StreamingAssets/JSONMaps/level1","spawn":{"x":9,"y":1},"maxSteps":3}]})";

/// A row's preparation that writes `text` as the script {data}/s.json.
std::function<void(const std::filesystem::path&)> Script(std::string text) {
    return [text](const std::filesystem::path& data) {
        engine::testing::WriteFile(data / "s.json", text);
    };
}

// Writes a file, making its folders first.
void WriteInFolders(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    engine::testing::WriteFile(file, text);
}

// A level file: a walled board `width` x `height`, the exit at the top left, with road inside.
std::string OpenLevel(int width, int height) {
    std::string values;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const bool border = r == 0 || c == 0 || r == height - 1 || c == width - 1;
            values += std::string(values.empty() ? "" : ",") + (r == 0 && c == 1 ? "2"
                                                                : border         ? "1"
                                                                                 : "0");
        }
    return "{\"MapName\":\"open\",\"Columns\":" + std::to_string(height) +
           ",\"Rows\":" + std::to_string(width) + ",\"Version\":\"1\",\"Values\":[" + values + "]}";
}

// An assets folder {data}/assets whose tier names one level, `map`, with a playable level file
// waiting at {data}/outside.json for a name that climbs out of the folder.
std::function<void(const std::filesystem::path&)> TierNaming(std::string map) {
    return [map](const std::filesystem::path& data) {
        const std::string name = Expanded(map, "{data}", data.string());
        WriteInFolders(
            data / "assets/Data/Tiers/tier0.json",
            "{\"levels\":[{\"map\":\"" + name + "\",\"spawn\":{\"x\":1,\"y\":1},\"maxSteps\":1}]}");
        WriteInFolders(data / "outside.json", OpenLevel(3, 3));
    };
}

// A level file {data}/big.json too big for the solver, and an assets folder holding it as level 1.
void BigLevel(const std::filesystem::path& data) {
    const std::string level = OpenLevel(300, 300);
    WriteInFolders(data / "big.json", level);
    WriteInFolders(data / "assets/Data/StreamingAssets/JSONMaps/level1.json", level);
    WriteInFolders(data / "assets/Data/Tiers/tier0.json",
                   "{\"levels\":[{\"map\":\"Data/StreamingAssets/JSONMaps/"
                   "level1\",\"spawn\":{\"x\":1,\"y\":1},\"maxSteps\":1}]}");
}

const BadInput kRows[] = {
    // slipway and slipway play: arguments
    {"slipway", "play --moves up", 2, "--level"},
    {"slipway", "play --level 1 --fps 0" + kPlayAssets, 2, "--fps"},
    {"slipway", "play --level 1 --moves up,sideways" + kPlayAssets, 2, "sideways"},
    {"slipway", "play --level 1 --bogus" + kPlayAssets, 2, "--bogus"},
    {"slipway", "--frames many --headless", 2, "--frames needs a whole number"},
    {"slipway", "play --level 99999999999" + kPlayAssets, 2,
     "--level needs a whole number from 1 to 2147483647, not \"99999999999\""},
    {"slipway", "play --level 1 --max-seconds 1e308" + kPlayAssets, 2,
     "--max-seconds needs a number up to 600, not \"1e308\""},
    {"slipway", "play --level 1 --fps 1.5" + kPlayAssets, 2, "--fps needs a number from 3 to 1000"},
    {"slipway", "play --level 1 --moves ,,," + kPlayAssets, 2, "--moves: an empty move"},
    {"slipway", "play --level 1 --moves up,,down" + kPlayAssets, 2, "--moves: an empty move"},
    {"slipway", "play --level 1 --moves up,undo,zz" + kPlayAssets, 2,
     "--moves: unknown move \"zz\""},
    {"slipway", "play --level 1 --moves undo," + kPlayAssets, 2, "--moves: an empty move"},
    // slipway --headless --script: scripts and flags that cannot be used
    {"slipway", "--script {fixtures}/scripts/none.json", 2, "--script needs --headless"},
    {"slipway", "play --level 1 --script x.json" + kPlayAssets, 2, "not for play"},
    {"slipway", "--headless --script x.json --frames 3", 2, "no --frames"},
    {"slipway", "--headless --fps 30", 2, "--fps and --report are for play or --script"},
    {"slipway", "--headless --script {data}/missing.json", 2, "cannot read the script"},
    {"slipway", "--headless --script {data}/s.json", 2, "expected a list of steps",
     Script(R"({"wait": 1})")},
    {"slipway", "--headless --script {data}/s.json", 2, "step 1: unknown step \"click\"",
     Script(R"([{"wait": 1}, {"click": "Menu"}])")},
    {"slipway", "--headless --script {data}/s.json", 2,
     "step 0: \"key\" must be one of left, right", Script(R"([{"key": "enter"}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "must lie on the 720 x 1280 canvas",
     Script(R"([{"tapAt": [800, 10]}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "step 0: \"wait\" must be between 0",
     Script(R"([{"wait": -1}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "exactly one member",
     Script(R"([{"wait": 1, "tap": "A"}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "script '", Script("[{\"wait\": 1},")},
    // a folder in place of the script, and text after a NUL byte that must not be skipped
    {"slipway", "--headless --script {data}", 2, "cannot read the script '{data}': Is a directory"},
    {"slipway", "--headless --script {data}/s.json", 2, "a NUL byte at offset 13",
     Script(std::string("[{\"wait\": 1}]\0[{\"bogus\": 1}]", 28))},
    {"slipway", "--headless --script {data}/s.json", 2, "step 1: \"press\" must be [X, Y]",
     Script(R"([{"wait": 1}, {"press": 10}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "\"move\" lies too far off the 720 x 1280",
     Script(R"([{"move": [10, 1e9]}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "\"release\" Y must be a number",
     Script(R"([{"release": [10, "y"]}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "\"keyUp\" must be one of left",
     Script(R"([{"keyUp": "meta"}])")},
    // Shift+Tab is one "key" step; a held key goes down and up on its own
    {"slipway", "--headless --script {data}/s.json", 2, "\"keyDown\" must be one of left",
     Script(R"([{"keyDown": "backtab"}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "\"scroll\" must be at most 1000 notches",
     Script(R"([{"scroll": [0, -5000]}])")},
    // a recorded session's start: first, in a scene and at a level the game has
    {"slipway", "--headless --script {data}/s.json", 2, "step 1: \"start\" can only be the first",
     Script(R"([{"wait": 1}, {"start": {"scene": "Game"}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "level must be a whole number from 1",
     Script(R"([{"start": {"scene": "Game", "level": 0}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "level must be a whole number from 1",
     Script(R"([{"start": {"scene": "Game", "level": 5.5}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "\"start\" needs a \"scene\"",
     Script(R"([{"start": {"level": 5}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "unknown member \"fps\"",
     Script(R"([{"start": {"scene": "Game", "fps": 30}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "a level or a new level's size, not both",
     Script(R"([{"start": {"scene": "Editor", "level": 2, "new": [7, 9]}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "new width must be a whole number from 1",
     Script(R"([{"start": {"scene": "Editor", "new": [0, 9]}}])")},
    {"slipway", "--headless --script {data}/s.json", 2, "new must be [WIDTH, HEIGHT]",
     Script(R"([{"start": {"scene": "Editor", "new": "7x9"}}])")},
    {"slipway", "--headless --script {data}/s.json", 2,
     "the start of '{data}/s.json': no scene named '../Game'",
     Script(R"([{"start": {"scene": "../Game"}}])")},
    {"slipway", "--headless --script {data}/s.json", 2,
     "the start of '{data}/s.json': --level 121: the game has 120 levels",
     Script(R"([{"start": {"scene": "Game", "level": 121}}])")},
    // slipway --record: a session that could not be kept is refused before it is played
    {"slipway", "--record {data}/no-such-folder/session.json", 2,
     "no-such-folder/session.json': No such file or directory"},
    {"slipway", "--record {data}", 2, "Is a directory"},
    {"slipway", "--record {data}/prefs.sqlite3", 2,
     "--record: '{data}/prefs.sqlite3' is not a recorded session; it is not written over",
     ReadOnlyStore},
    {"slipway", "edit --new 7x9 --new 8x8", 2, "slipway: --new is given twice: give it once"},
    {"slipway", "--level 2 --level 3 --level 4", 2, "--level is given 3 times: give it once"},
    {"slipway", "--headless --record {data}/s.json", 2, "not with --headless or play"},
    {"slipway", "play --level 1 --record {data}/s.json" + kPlayAssets, 2, "not with --headless"},
    // slipway play: levels and tiers that cannot be used
    {"slipway", "play --level 9" + kPlayAssets, 2, "2 levels"},
    {"slipway", "play --level 1 --assets /nonexistent-slipway-assets", 2,
     "nonexistent-slipway-assets"},
    {"slipway", "play --level 1 --assets {fixtures}/broken-tier", 2, "tier0"},
    {"slipway", "play --level 2" + kCopiedPack, 2,
     "level 2 did not load from " + kLevels + "level2 (see the error above)",
     PackWith("StreamingAssets/JSONMaps/level2.json", "{\"MapName\":")},
    {"slipway", "play --level 1" + kCopiedPack, 2, "level1': 13 coins, more than the 12 coin slots",
     PackWith("StreamingAssets/JSONMaps/level1.json", kThirteenCoins)},
    {"slipway", "play --level 1" + kCopiedPack, 2,
     "level1': the spawn point (9, 1) is off the board of 4 rows of 5 cells",
     PackWith("Tiers/tier0.json", kSpawnOffTheBoard)},
    // slipway play: a win that cannot be stored is not a success
    {"slipway", "play --level 1 --moves r,down,right --report" + kPlayAssets, 2,
     "level 1 was won, but nothing was saved: {data}/prefs.sqlite3 cannot be written",
     ReadOnlyStore},
    {"slipway", "play --level 1 --moves r,down,right --report" + kPlayAssets, 2, "\"saved\":false",
     ReadOnlyStore},
    {"slipway", "play --level 1 --moves r,down,right --report" + kPlayAssets, 2,
     "level 1 was won, but nothing was saved", FullStore},
    // slipway: numbers that would hang a run or overflow its frame count, a screenshot not written
    {"slipway", "play --level 1 --fps 1e9" + kPlayAssets, 2, "--fps needs a number from 3 to 1000"},
    {"slipway", "play --level 1 --fps 2" + kPlayAssets, 2, "--fps needs a number from 3 to 1000"},
    {"slipway", "play --level 1 --max-seconds 1e30" + kPlayAssets, 2,
     "--max-seconds needs a number up to 600, not \"1e30\""},
    {"slipway",
     "--headless --frames 1 --screenshot /nonexistent-slipway-dir/shot.png" + kPlayAssets, 2,
     "could not write the screenshot /nonexistent-slipway-dir/shot.png"},
    {"slipway", "play --level 1 --screenshot /nonexistent-slipway-dir/shot.png" + kPlayAssets, 2,
     "could not write the screenshot /nonexistent-slipway-dir/shot.png"},
    {"slipway",
     "--headless --script {data}/s.json --screenshot /nonexistent-slipway-dir/shot.png" +
         kPlayAssets,
     2, "could not write the screenshot /nonexistent-slipway-dir/shot.png",
     Script(R"([{"wait": 0.1}])")},
    // slipway-levels
    {"slipway-levels", "", 2, "usage: slipway-levels"},
    {"slipway-levels", "check --assets", 2, "--assets: 1 required"},
    {"slipway-levels", "check --colour red", 2, "--colour"},
    {"slipway-levels", "solve", 2, "solve needs FILE --spawn X,Y, or --code CODE"},
    {"slipway-levels", "solve level.json --spawn 1", 2, "--spawn takes A,B"},
    {"slipway-levels", "solve {data} --spawn 1,1", 2, "cannot read '{data}': Is a directory"},
    {"slipway-levels", "solve {data}/l.json --spawn 1,1", 2,
     "l.json': the text is not valid JSON (parse error at line 3, column 1",
     [](const std::filesystem::path& data) {
         engine::testing::WriteFile(data / "l.json", "{\"MapName\": \"a\",\n\"Columns\": 5,\n");
     }},
    {"slipway-levels", "generate --size 7 --coins 1", 2, "--size takes AxB"},
    {"slipway-levels", "generate --size 7x7 --coins 1 --deadly 0 --min-steps 2 --seed 1 --count -1",
     2, "--count needs a whole number of at least 1, not \"-1\""},
    // slipway-levels and slipway: resource names that leave the assets folder are refused
    {"slipway-levels", "check --assets {data}/assets", 2,
     "resource name \"../outside\" is refused: it holds a \"..\" part", TierNaming("../outside")},
    {"slipway-levels", "check --assets {data}/assets", 2, "is refused: it is an absolute path",
     TierNaming("{data}/outside")},
    {"slipway", "play --level 1 --moves up --assets {data}/assets --data-dir {data}/store", 2,
     "resource name \"../outside\" is refused", TierNaming("../outside")},
    // slipway-levels: a board too big for the solver is refused, naming the limit
    {"slipway-levels", "solve {data}/big.json --spawn 1,1", 2,
     "the board has 90000 cells, more than the solver's limit of 65536", BigLevel},
    {"slipway-levels", "check --assets {data}/assets", 1, "BAD: the board has 90000 cells",
     BigLevel},
};

TEST(CliBadInput, EachRowExitsWithItsCodeAndSaysWhatIsWrong) {
    for (const BadInput& row : kRows) {
        engine::testing::TempFolder data;
        if (row.prepare) row.prepare(data.Path());
        std::string args = row.args;
        if (std::string(row.program) == "slipway" && args.find("--data-dir") == std::string::npos)
            args += " --data-dir {data}";
        args = Expanded(args, "{fixtures}", std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures");
        args = Expanded(args, "{data}", data.Path().string());
        const std::string says = Expanded(row.says, "{data}", data.Path().string());
        const ProgramRun run = RunProgram(row.program, args);
        EXPECT_EQ(run.code, row.code) << row.program << " " << args << "\n" << run.out;
        EXPECT_NE(run.out.find(says), std::string::npos)
            << row.program << " " << args << "\nwants: " << says << "\n"
            << run.out;
    }
}

// What a program prints that does not reach its file (a full disc) is a failure, said on stderr.
TEST(CliBadInput, OutputThatCannotBeWrittenFailsTheRun) {
    engine::testing::TempFolder data;
    const std::string fixtures = std::string(SLIPWAY_SOURCE_DIR) + "/tests/fixtures";
    const std::pair<std::string, std::string> runs[] = {
        {"slipway", "--help"},
        {"slipway", "play --level 1 --moves r,down,right --report --assets " + fixtures +
                        "/play-assets --data-dir " + data.Path().string()},
        {"slipway-levels", "check --assets " + fixtures + "/play-assets"},
    };
    for (const auto& [program, args] : runs) {
        const ProgramRun run = testing::RunCommand("{ " + std::string(SLIPWAY_BINARY_DIR) + "/" +
                                                   program + " " + args + " > /dev/full; }");
        EXPECT_EQ(run.code, 1) << program << " " << args << "\n" << run.out;
        EXPECT_NE(run.out.find(program + ": cannot write the output"), std::string::npos)
            << run.out;
    }
}

}  // namespace
}  // namespace slipway
