// MenuGenerationTest.cpp: the level menu: records and locks, stars, previews, the indicator.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/menu_fixture.h"

namespace slipway {
namespace {

using engine::Color;
using engine::Texture;
using testing::MenuFixture;

const char* kClosedTop = "###\n#o#\n#E#\n";  // the top middle cell is a wall
const char* kOpenTop = "#.#\n#o#\n#E#\n";    // ... and here it is road

bool Painted(const Texture& t, int x, int y, Color c) {
    return t.GetPixel(x, y) == Texture::Pack(c);
}

std::string StoredRecords(const std::vector<Level>& levels) {
    LevelsDB db{levels};
    return LevelsDBController::ToJson(db);
}

TEST(MenuGeneration, FirstRunMakesOneRecordPerLevelWithOnlyTheFirstOpen) {
    MenuFixture menu(3);
    for (int n = 1; n <= 3; ++n) menu.Level(n, kClosedTop);
    menu.Open();

    const std::vector<Level> expected = {
        {1, false, false, 0}, {2, false, true, 0}, {3, false, true, 0}};
    EXPECT_EQ(menu.progress->levels, expected);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LevelsDBController::kSaveKey))
        << "the menu never saves";
    EXPECT_FLOAT_EQ(menu.menu->ScrRes, 1080);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(menu.Controller(n).levelIndex, n - 1);
        EXPECT_EQ(menu.Controller(n).levelIndexText->text, std::to_string(n));
        EXPECT_EQ(menu.Button(n).Find("Lock")->activeSelf(), n != 1);
        EXPECT_EQ(menu.Button(n).GetComponent<engine::Button>()->interactable, n == 1);
        EXPECT_EQ(menu.StarsShown(n), 0);
    }
}

TEST(MenuGeneration, StoredProgressOpensTheLevelAfterAWinAndShowsItsStars) {
    MenuFixture menu(7);
    for (int n = 1; n <= 7; ++n) menu.Level(n, kClosedTop);
    // Level 1 holds more stars than there are images, level 6 the fewest a number holds; level 4
    // is won, level 5 still locked.
    const std::string stored = StoredRecords({{1, true, false, 7},
                                              {2, true, false, 3},
                                              {3, false, false, -1},
                                              {4, true, false, 2},
                                              {5, false, true, 0},
                                              {6, false, true, INT32_MIN}});
    engine::PlayerPrefs::SetString(LevelsDBController::kSaveKey, stored);
    menu.Open();

    ASSERT_EQ(menu.progress->levels.size(), 7u);
    EXPECT_FALSE(menu.progress->levels[4].isLocked) << "level 4 is complete, so level 5 opens";
    EXPECT_EQ(menu.progress->levels[5], (Level{6, false, true, 0})) << "stars read as none";
    EXPECT_EQ(menu.progress->levels[6], (Level{7, false, true, 0}));
    EXPECT_TRUE(menu.Button(5).GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(menu.Button(6).GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(engine::PlayerPrefs::GetString(LevelsDBController::kSaveKey), stored)
        << "nothing is saved";

    // Stars per record: all three images for 7, none for a negative count, and the first two for 2.
    const std::vector<int> shown = {3, 3, 0, 2, 0, 0, 0};
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(menu.StarsShown(n), shown[n - 1]) << "level " << n;
    const auto& stars = menu.Button(4).Find("Stars")->children();
    EXPECT_TRUE(stars[0]->activeSelf() && stars[1]->activeSelf() && !stars[2]->activeSelf());
}

TEST(MenuGeneration, RecordsBeyondTheLevelsShownAreLeftAlone) {
    MenuFixture menu(2);
    for (int n = 1; n <= 2; ++n) menu.Level(n, kClosedTop);
    const std::vector<Level> stored = {
        {1, true, false, 3}, {2, true, true, 1}, {3, false, true, 0}};
    engine::PlayerPrefs::SetString(LevelsDBController::kSaveKey, StoredRecords(stored));
    menu.Open();
    // Level 2's lock is cleared; level 3 is past the menu's count, so its lock stays.
    const std::vector<Level> expected = {
        {1, true, false, 3}, {2, true, false, 1}, {3, false, true, 0}};
    EXPECT_EQ(menu.progress->levels, expected);
    EXPECT_EQ(menu.menu->levelsContainer->sceneObject().childCount(), 2);
}

TEST(MenuGeneration, EachPreviewShowsItsOwnLevelAndABadFileCostsOnlyItsOwn) {
    MenuFixture menu(6);
    menu.Level(1, kClosedTop);
    // level 2 has no file at all
    menu.WriteText(3, "{\"MapName\": \"three\", \"Columns\": 3");  // cut short
    menu.WriteText(
        4, R"({"MapName":"four","Columns":0,"Rows":0,"Version":"1","Values":[]})");  // no cells
    menu.WriteText(
        5, R"({"MapName":"five","Columns":3,"Rows":"3","Version":"1","Values":[1,1,1]})");  // wrong
                                                                                            // type
    menu.Level(6, kOpenTop);
    engine::LogCapture log;
    menu.Open();

    ASSERT_EQ(menu.menu->levelsContainer->sceneObject().childCount(), 6)
        << "every level keeps its button";
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(menu.Controller(n).rawImage->texture) << "previews come later";
    menu.Frames(2);
    EXPECT_FALSE(menu.Controller(1).rawImage->texture) << "not before 0.1 s";
    menu.Frames(5);

    const auto preview = [&](int n) { return menu.Controller(n).rawImage->texture; };
    ASSERT_TRUE(preview(1) && preview(6));
    EXPECT_EQ(preview(1)->width, 200);
    EXPECT_EQ(preview(1)->height, 200);
    // The top middle cell: a wall in level 1, road in level 6. Had the Board been cut when the
    // preview is drawn, both would show level 6.
    EXPECT_TRUE(Painted(*preview(1), 100, 170, MenuFixture::kWallColor));
    EXPECT_TRUE(Painted(*preview(6), 100, 170, MenuFixture::kRoadColor));
    for (int n : {2, 3, 4, 5}) EXPECT_FALSE(preview(n)) << "level " << n;

    const std::string folder = (menu.assets / "Data/StreamingAssets/JSONMaps/").string();
    EXPECT_TRUE(
        log.Contains("level 2 has no preview: level file '" + folder + "level2' not found"));
    EXPECT_TRUE(log.Contains("level 3 has no preview: level file '" + folder +
                             "level3': the text is not valid JSON"));
    EXPECT_TRUE(log.Contains("level 5 has no preview: level file '" + folder +
                             "level5': \"Rows\" must be an integer"));
    EXPECT_EQ(log.Count("Empty values"), 1) << "level 4 reads, but has nothing to draw";
    EXPECT_TRUE(log.Contains("level file '" + folder + "level4' has no cells to draw"));
}

TEST(MenuGeneration, ValuesAreCutIntoRowsOfRowsValues) {
    // "Columns" 2 and "Rows" 3: two rows of three cells, so the picture is three cells across.
    MenuFixture menu(1);
    menu.WriteText(
        1, R"({"MapName":"wide","Columns":2,"Rows":3,"Version":"1","Values":[1,0,0,0,0,1]})");
    menu.Open();
    menu.Frames(8);
    const Texture& t = *menu.Controller(1).rawImage->texture;
    const Color wall = MenuFixture::kWallColor, road = MenuFixture::kRoadColor;
    // Cells are 66.67 px across and 100 px up: the top left and the bottom right are walls.
    EXPECT_TRUE(Painted(t, 66, 150, wall));
    EXPECT_TRUE(Painted(t, 67, 150, road));
    EXPECT_TRUE(Painted(t, 133, 50, wall));
    EXPECT_TRUE(Painted(t, 132, 50, road));
    EXPECT_TRUE(Painted(t, 100, 150, road));
}

/// Render on its own: a 200 px preview of a 10 x 10 Board.
class MenuPreview : public ::testing::Test {
protected:
    MenuPreview() : engine({{"Test", [](engine::Engine&) {}}}) {
        engine.LoadSceneNow("Test");
        auto object = engine.CreateObject("Preview");
        object->AddComponent<engine::RectTransform>()->SetCentered({200, 200});
        image = object->AddComponent<engine::RawImage>();
        menu.PixColor = MenuFixture::kWallColor;
        menu.BackgroundColor = MenuFixture::kRoadColor;
    }
    const Texture& Draw(const std::vector<Cell>& walls) {
        Board board(10, BoardRow(10, CellType::Road));
        for (Cell c : walls) board[c.row][c.col] = CellType::Wall;
        menu.Render(board, *image);
        return *image->texture;
    }
    engine::Engine engine;
    MenuGeneration menu;
    engine::Ref<engine::RawImage> image;
};

TEST_F(MenuPreview, SquaresAreTwentyApartAndTwentyOneWide) {
    const Texture& t = Draw({{5, 3}});  // row 5 from the top, column 3: x 60..80, y 80..100
    const Color wall = MenuFixture::kWallColor, road = MenuFixture::kRoadColor;
    for (auto [x, y, c] : std::vector<std::tuple<int, int, Color>>{{59, 90, road},
                                                                   {60, 90, wall},
                                                                   {80, 90, wall},
                                                                   {81, 90, road},
                                                                   {70, 79, road},
                                                                   {70, 80, wall},
                                                                   {70, 100, wall},
                                                                   {70, 101, road}})
        EXPECT_TRUE(Painted(t, x, y, c)) << x << "," << y;
}

TEST_F(MenuPreview, TheLastColumnAndTheTopRowReachOnePastTheEdgeWithoutWrapping) {
    // Top right and bottom right corners: their squares reach column 200 and row 200, which
    // are dropped; nothing lands on the far side of the picture.
    const Texture& t = Draw({{0, 9}, {9, 9}});
    const Color wall = MenuFixture::kWallColor, road = MenuFixture::kRoadColor;
    EXPECT_TRUE(Painted(t, 199, 199, wall));
    EXPECT_TRUE(Painted(t, 199, 0, wall));
    EXPECT_TRUE(Painted(t, 180, 180, wall));
    for (int y = 0; y < 200; y += 7)
        EXPECT_TRUE(Painted(t, 0, y, road)) << "wrapped into column 0 at " << y;
    for (int x = 0; x < 170; x += 7)
        EXPECT_TRUE(Painted(t, x, 0, road)) << "wrapped into row 0 at " << x;
    EXPECT_EQ(t.pixels.size(), 200u * 200u);
}

TEST(MenuIndicator, FollowsTheListBetweenItsLimits) {
    struct Case {
        int children;
        float position, expected;
    };
    for (const Case& c : std::vector<Case>{{16, -1960, 0},    // k = -8: 490 x (-1960 / -3920) - 245
                                           {15, -1715, 0},    // k = -7
                                           {16, 0, -245},     // at the start
                                           {16, -3000, 130},  // part way
                                           {16, -9000, 250},  // past the end: held at 250
                                           {16, 9000, -250},  // pulled the other way
                                           {1, -300, -245},   // k = 0: nothing to divide by
                                           {0, 0, -245}})
        EXPECT_NEAR(MenuGeneration::SliderX(450, 40, c.position, c.children), c.expected, 0.001f)
            << c.children << " buttons at " << c.position;
}

TEST(MenuIndicator, StaysPutInTheFrameThePointerGoesDown) {
    MenuFixture menu(16);
    for (int n = 1; n <= 16; ++n) menu.Level(n, kClosedTop);
    menu.Open();
    EXPECT_FLOAT_EQ(menu.menu->Slider->transform().localPosition().x, -245);
    menu.menu->levelsContainer->SetAnchoredPosition({-1960, 0});
    menu.engine->input().TouchBegan({700, 20});
    menu.Frames(1);
    EXPECT_FLOAT_EQ(menu.menu->Slider->transform().localPosition().x, -245);
    menu.Frames(1);
    EXPECT_NEAR(menu.menu->Slider->transform().localPosition().x, 0, 0.001f);
}

TEST(MenuPreviews, TheCardsOnTheScreenAreDrawnFirstWhereverTheListOpens) {
    // 120 cards of 200 x 200 previews: a frame draws 13 of them, so in button order the cards
    // around level 100 would wait eight frames behind the first 99.
    MenuFixture menu(120);
    for (int n = 1; n <= 120; ++n) menu.Level(n, kClosedTop);
    menu.Open();
    menu.menu->levelsContainer->SetAnchoredPosition({-24000, 0});  // cards 97 to 100 in sight
    menu.Frames(1);
    std::vector<int> inSight;
    for (int n = 1; n <= 120; ++n) {
        const engine::Rect r = menu.Button(n).GetComponent<engine::RectTransform>()->ScreenRect();
        if (r.x + r.w > 0 && r.x < 720) inSight.push_back(n);
    }
    ASSERT_FALSE(inSight.empty());
    EXPECT_GT(inSight.front(), 90);
    menu.Frames(5);  // 0.1 s after the cards were made: the first frame of previews
    for (int n : inSight) EXPECT_TRUE(menu.Controller(n).rawImage->texture) << "level " << n;
    EXPECT_FALSE(menu.Controller(1).rawImage->texture) << "far away: drawn when it comes near";

    // Scrolled back to the start, the first cards get theirs and the far ones let theirs go.
    menu.menu->levelsContainer->SetAnchoredPosition({0, 0});
    menu.Frames(3);
    EXPECT_TRUE(menu.Controller(1).rawImage->texture);
    EXPECT_FALSE(menu.Controller(inSight.front()).rawImage->texture);
}

TEST(MenuPreviews, ACardsLevelFileIsReadWhenItsPictureIsDue) {
    // Level 100 is damaged and level 99 changes after the menu opened: neither file is read
    // until the list comes near their cards.
    MenuFixture menu(120);
    for (int n = 1; n <= 120; ++n) menu.Level(n, kClosedTop);
    menu.WriteText(100, "{\"MapName\": \"hundred\", \"Columns\": 3");  // cut short
    engine::LogCapture log;
    menu.Open();
    menu.Frames(6);
    ASSERT_TRUE(menu.Controller(1).rawImage->texture);
    EXPECT_FALSE(log.Contains("level 100")) << "far off: not read when the menu opened";
    menu.Level(99, kOpenTop);

    menu.menu->levelsContainer->SetAnchoredPosition({-24000, 0});  // cards 97 to 100 in sight
    menu.Frames(2);
    ASSERT_TRUE(menu.Controller(99).rawImage->texture);
    EXPECT_TRUE(Painted(*menu.Controller(99).rawImage->texture, 100, 170, MenuFixture::kRoadColor))
        << "level 99 as its file is now";
    const std::string folder = (menu.assets / "Data/StreamingAssets/JSONMaps/").string();
    EXPECT_TRUE(log.Contains("level 100 has no preview: level file '" + folder +
                             "level100': the text is not valid JSON"));
    EXPECT_FALSE(menu.Controller(100).rawImage->texture);
    EXPECT_TRUE(menu.Button(100).Find("NoPreview")->activeSelf());

    // Away and back: the damaged file is not read (nor logged) again.
    log.Clear();
    menu.menu->levelsContainer->SetAnchoredPosition({0, 0});
    menu.Frames(2);
    menu.menu->levelsContainer->SetAnchoredPosition({-24000, 0});
    menu.Frames(2);
    EXPECT_FALSE(log.Contains("level 100"));
    EXPECT_TRUE(menu.Button(100).Find("NoPreview")->activeSelf());
}

TEST(MenuIndicator, RunsFromOneEndOfItsTrackToTheOther) {
    struct Case {
        float position, expected;
    };
    // A list that scrolls 2,000 units, a thumb that travels 225 either side of the middle.
    for (const Case& c : std::vector<Case>{{0, -225},
                                           {-1000, 0},
                                           {-2000, 225},
                                           {-2500, 225},  // pulled past the end
                                           {300, -225}})  // and past the start
        EXPECT_NEAR(MenuGeneration::TrackX(c.position, -2000, 225), c.expected, 0.001f)
            << c.position;
    EXPECT_EQ(MenuGeneration::TrackX(-50, 0, 225), -225) << "a list that does not scroll";
}

}  // namespace
}  // namespace slipway
