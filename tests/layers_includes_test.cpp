// layers_includes_test.cpp: the includes of game/ keep to the one-way order between its folders
// that docs/architecture.md gives in its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string and no error. For the architecture document
// that means an empty table, which the first test asserts against.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Each row of the table "| `game/X` | `game/Y`, `game/Z` |": X and the folders it may include.
std::map<std::string, std::set<std::string>> AllowedIncludes(const std::string& doc) {
    std::map<std::string, std::set<std::string>> allowed;
    // The match starts at the line break before a row and stops at the bar after the second cell.
    // The next line break is left for the following row; taking it as well would skip every other
    // row.
    const std::regex row(R"(\n\| `game/(\w+)` \| ([^|\n]*) \|)");
    const std::regex folder(R"(`game/(\w+)`)");
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
        // The entry is made even when the second cell names no folder, so a row without
        // permissions differs from a missing row.
        std::set<std::string>& mayInclude = allowed[(*it)[1].str()];
        // The iterators below point into this string, so it needs a name and must outlive the
        // loop.
        const std::string cell = (*it)[2].str();
        for (std::sregex_iterator f(cell.begin(), cell.end(), folder); f != end; ++f)
            mayInclude.insert((*f)[1].str());
    }
    return allowed;
}

/// What is wrong with one include of a file in game/`folder`, or nothing.
std::string Fault(const std::string& folder, const std::string& included,
                  const std::map<std::string, std::set<std::string>>& allowed) {
    // These prefixes are refused before the table is looked at, so no row can permit them.
    // Searching backwards from position 0 can match only at the very start.
    for (const char* never : {"engine/platform/", "scenes/", "tools/"})
        if (included.rfind(never, 0) == 0) return "game/ never includes " + std::string(never);
    // Static, so that the pattern is compiled once and not for each include.
    static const std::regex gameFolder(R"(game/(\w+)/.*)");
    std::smatch m;
    // Includes outside game/, such as engine/core/Engine.h, are not this table's concern.
    if (!std::regex_match(included, m, gameFolder)) return "";
    const std::string other = m[1].str();
    // A folder may include itself without being listed. `at` throws for a folder that has no row,
    // so callers make sure of the row first.
    if (other == folder || allowed.at(folder).count(other)) return "";
    return "game/" + folder + " may not include game/" + other;
}

}  // namespace

TEST(LayersIncludes, GameFoldersIncludeOnlyWhatTheArchitectureAllows) {
    const fs::path root = SLIPWAY_SOURCE_DIR;
    const auto allowed = AllowedIncludes(ReadText(root / "docs/architecture.md"));
    ASSERT_FALSE(allowed.empty()) << "docs/architecture.md lost its table of game folders";

    // Only includes in quotes are matched; those in angle brackets are passed over.
    const std::regex include(R"(#include\s+"([^"]+)\")");
    std::vector<std::string> faults;
    for (const auto& dir : fs::directory_iterator(root / "game")) {
        if (!dir.is_directory()) continue;
        const std::string folder = dir.path().filename().string();
        // A new folder under game/ needs its row in the document, even if it may include nothing.
        // Skipping it here also keeps `at` in Fault from throwing.
        if (!allowed.count(folder)) {
            faults.push_back("game/" + folder + " has no row in the table");
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(dir.path())) {
            const std::string text = ReadText(file.path());
            for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
                const std::string fault = Fault(folder, (*it)[1].str(), allowed);
                if (!fault.empty())
                    faults.push_back(fs::relative(file.path(), root).string() + " includes " +
                                     (*it)[1].str() + ": " + fault);
            }
        }
    }
    // All findings are gathered first, so one run lists every include to change.
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(LayersIncludes, TheRuleReadsTheTableAsWritten) {
    // A small table, so that a misread of the document cannot pass every include unseen.
    const auto allowed = AllowedIncludes(
        "\n| `game/level` | no other game folder |\n| `game/core` | `game/level`, `game/util` |\n");
    // Two adjoining rows must both be found, also the one whose second cell holds only words.
    ASSERT_EQ(allowed.size(), 2u);
    struct Case {
        const char* folder;
        const char* included;
        bool allowed;
    };
    // The order is one-way: core may include level, but level may not include core. menu is
    // refused to core because its row lists only level and util.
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
