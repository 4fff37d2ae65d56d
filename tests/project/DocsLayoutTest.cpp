// DocsLayoutTest.cpp: the folders and files that README.md and docs/architecture.md name exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

TEST(DocsLayout, EveryFolderTheLayoutNamesExists) {
    const fs::path root = SLIPWAY_SOURCE_DIR;
    // A name in backquotes below one of the repository's top folders: `game/menu`, `engine/`.
    const std::regex repoPath(
        "`((engine|game|scenes|tools|tests|bench|docs|assets|fuzz|packaging)(/[A-Za-z0-9_.]+)*/"
        "?)`");
    for (const char* doc : {"README.md", "docs/architecture.md"}) {
        std::ifstream in(root / doc);
        ASSERT_TRUE(in) << doc;
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        int named = 0;
        for (std::sregex_iterator it(s.begin(), s.end(), repoPath), end; it != end; ++it, ++named)
            EXPECT_TRUE(fs::exists(root / (*it)[1].str())) << doc << " names " << (*it)[1].str();
        EXPECT_GT(named, 3) << doc << ": the layout should name the folders";
    }
}
