// LayersIncludesTest.cpp: the includes of game/ keep to the one-way order between its folders
// that docs/architecture.md gives in its table, and the engine includes none of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Each row of the table "| `game/X` | `game/Y`, `game/Z` |": X and the folders it may include.
std::map<std::string, std::set<std::string>> AllowedIncludes(const std::string& doc) {
    std::map<std::string, std::set<std::string>> allowed;
    const std::regex row(R"(\n\| `game/(\w+)` \| ([^|\n]*) \|)");
    const std::regex folder(R"(`game/(\w+)`)");
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
        std::set<std::string>& mayInclude = allowed[(*it)[1].str()];
        const std::string cell = (*it)[2].str();
        for (std::sregex_iterator f(cell.begin(), cell.end(), folder); f != end; ++f)
            mayInclude.insert((*f)[1].str());
    }
    return allowed;
}

/// Every include of the files under `folder`, as "file includes path".
std::vector<std::pair<std::string, std::string>> IncludesUnder(const fs::path& root,
                                                               const fs::path& folder) {
    static const std::regex include(R"(#include\s+"([^"]+)\")");
    std::vector<std::pair<std::string, std::string>> includes;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string text = ReadText(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
            includes.emplace_back(fs::relative(file.path(), root).string(), (*it)[1].str());
    }
    return includes;
}

/// What is wrong with an include of the engine's, or nothing: the engine is the game's ground.
std::string EngineFault(const std::string& included) {
    for (const char* never : {"game/", "scenes/", "tools/"})
        if (included.rfind(never, 0) == 0) return "the engine never includes " + std::string(never);
    return "";
}

/// What is wrong with one include of a file in game/`folder`, or nothing.
std::string Fault(const std::string& folder, const std::string& included,
                  const std::map<std::string, std::set<std::string>>& allowed) {
    for (const char* never : {"engine/platform/", "scenes/", "tools/"})
        if (included.rfind(never, 0) == 0) return "game/ never includes " + std::string(never);
    static const std::regex gameFolder(R"(game/(\w+)/.*)");
    std::smatch m;
    if (!std::regex_match(included, m, gameFolder)) return "";
    const std::string other = m[1].str();
    if (other == folder || allowed.at(folder).count(other)) return "";
    return "game/" + folder + " may not include game/" + other;
}

}  // namespace

TEST(LayersIncludes, GameFoldersIncludeOnlyWhatTheArchitectureAllows) {
    const fs::path root = SLIPWAY_SOURCE_DIR;
    const auto allowed = AllowedIncludes(ReadText(root / "docs/architecture.md"));
    ASSERT_FALSE(allowed.empty()) << "docs/architecture.md lost its table of game folders";

    std::vector<std::string> faults;
    for (const auto& dir : fs::directory_iterator(root / "game")) {
        if (!dir.is_directory()) continue;
        const std::string folder = dir.path().filename().string();
        if (!allowed.count(folder)) {
            faults.push_back("game/" + folder + " has no row in the table");
            continue;
        }
        for (const auto& [file, included] : IncludesUnder(root, dir.path())) {
            const std::string fault = Fault(folder, included, allowed);
            if (!fault.empty()) faults.push_back(file + " includes " + included + ": " + fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(LayersIncludes, TheEngineIncludesNothingOfTheGame) {
    const fs::path root = SLIPWAY_SOURCE_DIR;
    std::vector<std::string> faults;
    for (const auto& [file, included] : IncludesUnder(root, root / "engine")) {
        const std::string fault = EngineFault(included);
        if (!fault.empty()) faults.push_back(file + " includes " + included + ": " + fault);
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // The rule itself, so that a misread path cannot pass every include unseen.
    EXPECT_NE(EngineFault("game/level/Slide.h"), "");
    EXPECT_NE(EngineFault("scenes/Look.h"), "");
    EXPECT_EQ(EngineFault("engine/core/Engine.h"), "");
}

TEST(LayersIncludes, TheRuleReadsTheTableAsWritten) {
    // A small table, so that a misread of the document cannot pass every include unseen.
    const auto allowed = AllowedIncludes(
        "\n| `game/level` | no other game folder |\n| `game/core` | `game/level`, `game/util` |\n");
    ASSERT_EQ(allowed.size(), 2u);
    struct Case {
        const char* folder;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"core", "game/level/Board.h", true},      {"core", "game/util/JSON.h", true},
        {"core", "game/core/Main.h", true},        {"core", "game/menu/FadeController.h", false},
        {"level", "game/core/Main.h", false},      {"level", "engine/core/Engine.h", true},
        {"level", "engine/platform/Sdl.h", false}, {"core", "scenes/Look.h", false},
        {"core", "tools/cli/App.h", false},        {"level", "gtest/gtest.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fault(c.folder, c.included, allowed).empty(), c.allowed)
            << c.folder << " including " << c.included;
}
