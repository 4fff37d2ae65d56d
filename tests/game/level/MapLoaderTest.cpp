// MapLoaderTest.cpp: reading a level file, cutting its values into rows, the preview.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/level/MapLoader.h"
#include "tests/support/thrown.h"

namespace slipway {
namespace {

/// A level file with the header and the "Values" array written as given.
std::string LevelText(const std::string& rows, const std::string& columns,
                      const std::string& values) {
    // The header and the values are inserted as raw text without quoting, so a test can pass 7.0,
    // null or a quoted "3" to provoke a type error. The parameters take rows first, although the
    // text puts "Columns" first.
    return R"({"MapName":"Harbour","Columns":)" + columns + R"(,"Rows":)" + rows +
           R"(,"Version":"1.2","Values":[)" + values + "]}";
}

// Reads the text at once and returns the loader ready for cutting. An error from loadJson passes
// through to the caller.
std::shared_ptr<MapLoader> Loaded(const std::string& text) {
    auto loader = std::make_shared<MapLoader>();
    loader->MapJson = text;
    loader->loadJson();
    return loader;
}

TEST(LoaderCut, ValuesAreCutIntoRowsOfRowsCells) {
    struct Case {
        const char* what;
        std::string rows, values;
        Board board;
    };
    // "Rows" gives the number of cells in a row, and the count of rows follows from the values:
    // seven values cut by 3 give rows of 3, 3 and 1. Values keep their low 32 bits: 4294967297 is
    // 2^32 + 1 and becomes 1, and 2147483648 is 2^31 and becomes INT32_MIN. With a width of 0 or
    // less each value starts a row of its own after an empty first one.
    const Case cases[] = {
        {"two full rows", "3", "1,1,1,0,2,0", {{1, 1, 1}, {0, 2, 0}}},
        {"a short last row", "3", "1,1,1,0,2,0,3", {{1, 1, 1}, {0, 2, 0}, {3}}},
        {"one value per row", "1", "5,0", {{5}, {0}}},
        {"low 32 bits only",
         "2",
         "4294967297,-1,2147483648,-4294967296",
         {{1, -1}, {INT32_MIN, 0}}},
        {"rows 0: the first row stays empty", "0", "1,2", {{}, {1}, {2}}},
        {"negative rows", "-3", "4", {{}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "Columns" plays no part in the cut.
        auto loader = Loaded(LevelText(c.rows, "2", c.values));
        EXPECT_EQ(*loader->createDoubleList(), c.board);
        EXPECT_EQ(*loader->getMap(), c.board);
    }
}

TEST(LoaderCut, EmptyValuesLogOncePerCutAndNoValuesAtAllStaySilent) {
    engine::LogCapture log;
    // A loader that has read nothing has no values at all, which is silent; an empty "Values"
    // array that was read is logged.
    MapLoader fresh;
    EXPECT_TRUE(fresh.createDoubleList()->empty()) << "nothing read yet";
    EXPECT_TRUE(log.Lines().empty());

    auto loader = Loaded(LevelText("3", "2", ""));
    EXPECT_TRUE(loader->createDoubleList()->empty());
    EXPECT_EQ(log.Count("Empty values"), 1);
    EXPECT_TRUE(loader->getMap()->empty());
    // getMap makes a cut of its own instead of returning an earlier one, hence the second line in
    // the log.
    EXPECT_EQ(log.Count("Empty values"), 2);
    EXPECT_EQ(log.Lines().size(), 2u);
}

// A board is handed out by reference and its user may write to it. The loader therefore cuts a new
// one from its values each time, and a change in one board reaches neither the others nor the next
// getMap.
TEST(LoaderCut, EachCutIsANewBoardOfItsOwn) {
    auto loader = Loaded(LevelText("3", "2", "1,1,1,0,2,0"));
    BoardRef first = loader->createDoubleList();
    loader->loadJson();
    BoardRef second = loader->createDoubleList();
    EXPECT_EQ(*first, *second);
    (*first)[1][1] = 22;  // what the board builder does to an exit
    EXPECT_EQ((*second)[1][1], 2);
    EXPECT_EQ((*loader->getMap())[1][1], 2);
}

TEST(LoaderRead, StoresTheFiveMembersAndIgnoresTheRest) {
    // Members are found by name, so their order in the file is free. A null "MapName" or "Version"
    // is accepted and read as an empty string.
    auto loader = Loaded(R"({"comment":"drawn by hand","Values":[0,3,5],"Version":null,
                                  "Rows":3,"MapName":null,"Columns":1,"Extra":[1.5,{}]})");
    EXPECT_EQ(loader->mapName(), "");
    EXPECT_EQ(loader->version(), "");
    EXPECT_EQ(loader->columns(), 1);
    EXPECT_EQ(loader->rows(), 3);
    EXPECT_EQ(loader->values(), (std::vector<int64_t>{0, 3, 5}));

    // A second read on the same loader replaces the earlier values, including the empty name and
    // version.
    loader->MapJson = LevelText("7", "9", "1");
    loader->loadJson();
    EXPECT_EQ(loader->mapName(), "Harbour");
    EXPECT_EQ(loader->version(), "1.2");
    EXPECT_EQ(loader->columns(), 9);
    EXPECT_EQ(loader->rows(), 7);
}

/// What a loader holds after a read.
struct Members {
    std::string mapName, version;
    int64_t columns, rows;
    std::vector<int64_t> values;
    friend bool operator==(const Members&, const Members&) = default;
};

Members Of(const MapLoader& loader) {
    // The values are optional in the loader; none at all is shown here as an empty list, so a
    // comparison cannot tell the two apart.
    return {loader.mapName(), loader.version(), loader.columns(), loader.rows(),
            loader.values().value_or(std::vector<int64_t>{})};
}

TEST(LoaderRead, AFailureHasItsTypeAndLeavesTheMembersAfterItAsTheyWere) {
    // The old values differ from those in the case texts, so `after` shows for each member whether
    // it was stored before the failure.
    const Members old{"Old", "0", 1, 1, {9}};
    const std::string oldText =
        R"({"MapName":"Old","Columns":1,"Rows":1,"Version":"0","Values":[9]})";
    struct Case {
        const char* what;
        std::optional<std::string> text;
        const char* error;
        Members after;
    };
    // The members are stored in the order MapName, Columns, Rows, Version, Values, whatever their
    // order in the text, and the read stops at the first fault. Without "Rows" the new name and
    // the 4 columns are in place, while the version stays "0" although the text has one. "Values"
    // is replaced as a whole: with 1,2.5,3 the good 1 is not kept and the old {9} remains. 7.0 is
    // refused because it is not written as an integer, and 9223372036854775808 is 2^63, one past
    // the largest signed 64-bit number.
    const Case cases[] = {
        {"no text", std::nullopt, "NullReferenceError", old},
        {"not JSON", R"({"MapName":"New",)", "NullReferenceError", old},
        {"not an object", "[1,2,3]", "NullReferenceError", old},
        {"\"MapName\" missing", R"({"Columns":4,"Rows":4,"Version":"v","Values":[]})",
         "KeyNotFoundError", old},
        {"\"Rows\" missing",
         R"({"MapName":"New","Columns":4,"Version":"v","Values":[]})",
         "KeyNotFoundError",
         {"New", "0", 4, 1, {9}}},
        {"\"Values\" missing",
         R"({"MapName":"New","Columns":4,"Rows":5,"Version":"v"})",
         "KeyNotFoundError",
         {"New", "v", 4, 5, {9}}},
        {"\"MapName\": 5", R"({"MapName":5,"Columns":4,"Rows":5,"Version":"v","Values":[]})",
         "InvalidCastError", old},
        {"\"Columns\": 7.0",
         LevelText("5", "7.0", ""),
         "InvalidCastError",
         {"Harbour", "0", 1, 1, {9}}},
        {"\"Rows\" a string",
         LevelText("\"3\"", "4", ""),
         "InvalidCastError",
         {"Harbour", "0", 4, 1, {9}}},
        {"\"Rows\": null",
         LevelText("null", "4", ""),
         "InvalidCastError",
         {"Harbour", "0", 4, 1, {9}}},
        {"\"Version\": true",
         R"({"MapName":"New","Columns":4,"Rows":5,"Version":true,"Values":[]})",
         "InvalidCastError",
         {"New", "0", 4, 5, {9}}},
        {"\"Values\": null",
         R"({"MapName":"New","Columns":4,"Rows":5,"Version":"v","Values":null})",
         "NullReferenceError",
         {"New", "v", 4, 5, {9}}},
        {"\"Values\" an object",
         R"({"MapName":"New","Columns":4,"Rows":5,"Version":"v","Values":{"a":1}})",
         "NullReferenceError",
         {"New", "v", 4, 5, {9}}},
        {"a value 2.5",
         LevelText("5", "4", "1,2.5,3"),
         "InvalidCastError",
         {"Harbour", "1.2", 4, 5, {9}}},
        {"a value \"2\"",
         LevelText("5", "4", "1,\"2\""),
         "InvalidCastError",
         {"Harbour", "1.2", 4, 5, {9}}},
        {"a value past 64 bits",
         LevelText("5", "4", "1,9223372036854775808"),
         "InvalidCastError",
         {"Harbour", "1.2", 4, 5, {9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a loader that has read the old text successfully, so no case sees
        // what another left behind.
        auto loader = Loaded(oldText);
        // The name plays no part in reading here; it is set so that the error message can be
        // checked for naming the file.
        loader->MapJsonName = "Data/StreamingAssets/JSONMaps/level7";
        loader->MapJson = c.text;
        const testing::Thrown thrown = testing::ThrownBy([&] { loader->loadJson(); });
        EXPECT_EQ(thrown.kind, c.error) << thrown.message;
        EXPECT_TRUE(thrown.Names("level file 'Data/StreamingAssets/JSONMaps/level7'"))
            << thrown.message;
        EXPECT_EQ(Of(*loader), c.after);
    }
}

TEST(LoaderPreview, ASevenWideNineHighLevelGivesNineRowsOfSeven) {
    std::string values;
    for (int i = 0; i < 63; ++i) values += (i ? "," : "") + std::to_string(i);
    // "Rows" is 7 and "Columns" is 9, yet the grid has 9 rows and 7 columns: in the header "Rows"
    // is the width and "Columns" the height.
    auto loader = Loaded(LevelText("7", "9", values));
    loader->UpdatePreview();
    // Fatal, because the next line dereferences the preview.
    ASSERT_TRUE(loader->previewArray);
    const PreviewGrid& grid = *loader->previewArray;
    EXPECT_EQ(grid.rows, 9);
    EXPECT_EQ(grid.cols, 7);
    EXPECT_EQ(grid.cells.size(), 63u);
    // The values count up from 0, so a cell holds row * 7 + column: 8 * 7 + 6 = 62. Swapped axes
    // would show in these three cells.
    EXPECT_EQ(grid.At(8, 6), 62) << "the last value of the file";
    EXPECT_EQ(grid.At(1, 0), 7);
    EXPECT_EQ(grid.At(0, 6), 6);
}

TEST(LoaderPreview, AHeaderThatPromisesTooMuchOrTooBigFails) {
    // The header names 3 * 3 = 9 cells but only 8 values follow.
    EXPECT_THROW(Loaded(LevelText("3", "3", "1,1,1,0,0,0,1,1"))->createDoubleArray(),
                 engine::IndexOutOfRangeError);
    // 2147483648 is one more than a signed 32-bit size can hold. It is tried as the width here and
    // as the height below, since both are converted.
    EXPECT_THROW(Loaded(LevelText("2147483648", "1", "1"))->createDoubleArray(),
                 engine::OverflowError);
    EXPECT_THROW(Loaded(LevelText("1", "2147483648", "1"))->createDoubleArray(),
                 engine::OverflowError);
    // More values than the header names: the grid takes what it names.
    PreviewGrid grid = Loaded(LevelText("2", "1", "4,5,6"))->createDoubleArray();
    EXPECT_EQ(grid.cells, (std::vector<int32_t>{4, 5}));
}

TEST(LoaderPreview, TwoBillionRowsOfNoCellsAreAnEmptyGridAtOnce) {
    // A damaged header found by fuzzing: it once walked every empty row.
    PreviewGrid grid = Loaded(LevelText("0", "2000000000", ""))->createDoubleArray();
    EXPECT_EQ(grid.rows, 2000000000);
    EXPECT_EQ(grid.cols, 0);
    EXPECT_TRUE(grid.cells.empty());
}

TEST(LoaderPreview, PickCellColorGivesEachCodeItsColourAndLogsOnlyUnknownCodes) {
    const engine::Color red{1, 0, 0, 1};
    struct Case {
        int32_t code;
        engine::Color color;
        bool logs;
    };
    // Code 4 and the unknown codes share the colour red, so the log line is what tells them apart.
    // Codes on both sides of the known range 0 to 5 are tried.
    const Case cases[] = {
        {0, {1, 1, 1, 1}, false}, {1, {0, 0, 1, 1}, false},
        {2, {0, 0, 0, 1}, false}, {3, engine::Color::Rgba8(255, 235, 4), false},
        {4, red, false},          {5, {0, 1, 0, 1}, false},
        {6, red, true},           {-1, red, true},
        {101, red, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new capture for each case, so the counts below start from zero.
        engine::LogCapture log;
        engine::Color got = MapLoader::PickCellColor(c.code);
        EXPECT_FLOAT_EQ(got.r, c.color.r);
        EXPECT_FLOAT_EQ(got.g, c.color.g);
        EXPECT_FLOAT_EQ(got.b, c.color.b);
        EXPECT_FLOAT_EQ(got.a, c.color.a);
        EXPECT_EQ(log.Count("Bad argument value. Return Color.Red"), c.logs ? 1 : 0);
        // Checks the total as well, so that a known code logs nothing whatever and an unknown one
        // just the single line.
        EXPECT_EQ(log.Lines().size(), c.logs ? 1u : 0u);
    }
}

}  // namespace
}  // namespace slipway
