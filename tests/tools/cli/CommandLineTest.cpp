// CommandLineTest.cpp: the programs' command lines: numbers read strictly, one usage text
// each (printed by --help, quoted in README.md), bad lines refused with their reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Errors.h"
#include "tests/support/levels_run.h"
#include "tools/cli/Numbers.h"

namespace slipway {
namespace {

// Good rows must return the parsed value. Bad rows must throw an ArgumentError that names both the
// flag and the refused word.
TEST(CommandLineNumbers, WholeWordsInRangeOnly) {
    struct Case {
        std::string word;
        // The lower bound is set by the row: "-3" passes against -5, while "0" is refused against
        // 1 although it is a well-formed number.
        int32_t minimum;
        bool good;
    };
    // The int32_t limit is tested from both sides: 2147483647 is accepted and 2147483648, one
    // more, is refused.
    const Case cases[] = {
        {"7", 1, true},
        {"-3", -5, true},
        {"2147483647", 1, true},
        {"", 1, false},
        {" 7", 1, false},
        {"7 ", 1, false},
        {"+7", 1, false},
        {"0x10", 1, false},
        {"2147483648", 1, false},
        {"0", 1, false},
        {"7.0", 1, false},
        {"seven", 1, false},
        {"99999999999x", 1, false},
    };
    for (const Case& c : cases) {
        if (c.good) {
            // std::stoi can give the expected value for good rows only: it skips leading blanks
            // and stops at the first non-digit, so it would read " 7" and "7.0" as 7.
            EXPECT_EQ(cli::WholeNumber(c.word, "--n", c.minimum), std::stoi(c.word)) << c.word;
            continue;
        }
        try {
            cli::WholeNumber(c.word, "--n", c.minimum);
            ADD_FAILURE() << "accepted \"" << c.word << "\"";
        } catch (const engine::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find("--n"), std::string::npos) << error.what();
            // The word is looked for with its quotes, so even the empty word must show up in the
            // message, as "".
            EXPECT_NE(std::string(error.what()).find('"' + c.word + '"'), std::string::npos);
        }
    }
}

TEST(CommandLineNumbers, NumbersInARangeAndPairs) {
    EXPECT_FLOAT_EQ(cli::NumberWithin("0.5", "--s", 0, 600), 0.5f);
    // Exponent notation is accepted, and 1e3 equals the upper limit, so the range includes its
    // end.
    EXPECT_FLOAT_EQ(cli::NumberWithin("1e3", "--fps", 3, 1000), 1000);
    // Two reasons are told apart. A word that is no finite number above zero gets the first, even
    // "0", which is also below 3; a readable number outside 3 to 1000 gets the second. 1e99 is too
    // large for a float but fits a double, so it gets the range message, while 1e400 overflows a
    // double as well.
    const std::pair<const char*, const char*> refused[] = {
        {"0", "a positive number"},     {"-1", "a positive number"},
        {"inf", "a positive number"},   {"nan", "a positive number"},
        {"", "a positive number"},      {" 1", "a positive number"},
        {"1,5", "a positive number"},   {"2.5", "from 3 to 1000"},
        {"1000.5", "from 3 to 1000"},   {"1e99", "from 3 to 1000"},
        {"1e400", "a positive number"}, {"7seconds", "a positive number"}};
    for (const auto& [word, says] : refused) {
        try {
            cli::NumberWithin(word, "--fps", 3, 1000);
            ADD_FAILURE() << "accepted \"" << word << "\"";
        } catch (const engine::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }

    EXPECT_EQ(cli::NumberPair("7x9", 'x', "--size"), std::make_pair(7, 9));
    EXPECT_EQ(cli::NumberPair("-1,4", ',', "--spawn"), std::make_pair(-1, 4));
    // Each word breaks the pair differently: a missing half, a third number, the wrong separator,
    // or nothing at all.
    for (const char* word : {"7", "7x", "x9", "7x9x1", "7,9", ""})
        EXPECT_THROW(cli::NumberPair(word, 'x', "--size"), engine::ArgumentError) << word;
}

// A README that cannot be opened gives an empty string, not an error, so the caller must check for
// that.
std::string ReadReadme() {
    std::ifstream in(std::string(SLIPWAY_SOURCE_DIR) + "/README.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CommandLineUsage, HelpPrintsTheUsageThatTheReadmeQuotes) {
    const std::string readme = ReadReadme();
    // Stops the test here, since with an empty text each search below would wrongly blame the
    // quoted usage.
    ASSERT_FALSE(readme.empty());
    for (const std::string program : {"slipway", "slipway-levels"}) {
        for (const char* flag : {"--help", "-h"}) {
            const testing::ProgramRun run = testing::RunProgram(program, flag);
            EXPECT_EQ(run.code, 0) << program << " " << flag << ": " << run.out;
            // rfind from position 0 can match only at the start. The blank after the name keeps
            // "slipway" from matching the usage of "slipway-levels".
            EXPECT_EQ(run.out.rfind("usage: " + program + " ", 0), 0u) << run.out;
            // The quote must match byte for byte between bare code fences, so a change to a usage
            // text needs the same change in README.md.
            EXPECT_NE(readme.find("```\n" + run.out + "```\n"), std::string::npos)
                << "README.md does not quote " << program << " " << flag << ":\n"
                << run.out;
        }
    }
}

TEST(CommandLineUsage, ABadLineExitsTwoWithItsReasonThenTheUsage) {
    struct Case {
        std::string program, args, says;
    };
    const Case cases[] = {
        {"slipway", "--frames 0 --headless",
         "--frames needs a whole number of at least 1, not \"0\""},
        {"slipway", "--level 1 --level 2", "--level"},
        {"slipway", "--fps 30", "--fps"},
        {"slipway", "stray", "stray"},
        {"slipway", "play --level 1 --scene Menu", "--scene"},
        {"slipway-levels", "", "subcommand"},
        {"slipway-levels", "bogus", "unknown command \"bogus\""},
        {"slipway-levels", "check --assets", "--assets"},
        {"slipway-levels", "solve a.json b.json --spawn 1,1", "b.json"},
        {"slipway-levels",
         "generate --size 7x7 --coins 1 --deadly 0 --min-steps 3 --seed 1 --exit in",
         "--exit takes one of down, up, right, left, not \"in\""},
        {"slipway-levels", "generate --size 7x7 --coins x --deadly 0 --min-steps 3 --seed 1",
         "--coins needs a whole number, not \"x\""},
        {"slipway-levels", "generate --size 7x7 --coins 1 --deadly 0 --seed 1", "--min-steps"},
    };
    for (const Case& c : cases) {
        const testing::ProgramRun run = testing::RunProgram(c.program, c.args);
        EXPECT_EQ(run.code, 2) << c.program << " " << c.args << ": " << run.out;
        // The output must open with the program's name and a colon, which puts the reason ahead of
        // the usage looked for below.
        EXPECT_EQ(run.out.rfind(c.program + ": ", 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << ": " << run.out;
        EXPECT_NE(run.out.find("usage: " + c.program + " "), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace slipway
