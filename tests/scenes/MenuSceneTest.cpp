// MenuSceneTest.cpp: the shipped splash and menu scenes: the splash over the menu, scrolling,
// and the buttons to scenes that may not be in the build yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/replay/SceneScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/FramePainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameControllerv2.h"
#include "game/menu/LevelButtonController.h"
#include "game/menu/MenuGeneration.h"
#include "game/menu/SpalshCanvas.h"
#include "game/menu/SplashPanel.h"
#include "game/shop/ShopController.h"
#include "tests/support/game_fixture.h"
#include "tests/support/in_use.h"
#include "tests/support/levels_pack.h"
#include "tests/support/levels_run.h"
#include "tests/support/render_scene.h"
#include "tests/support/store_temp_folder.h"
#include "tests/support/test_scripts.h"

namespace slipway {
namespace {

/// The shipped levels, a memory store, and the game's own build list, less any scene named in
/// `without`.
class ShippedScenes : public ::testing::Test {
protected:
    // Starts a game on the scene `first`, leaving out the scenes named in `without`. A test may
    // call it again, as the test of the player's next level does: the old game goes first, while
    // `prefs` stays, so the new game reads what the test has stored there.
    void Open(const std::string& first, const std::vector<std::string>& without = {},
              const std::filesystem::path& assets = std::filesystem::path(SLIPWAY_SOURCE_DIR) /
                                                    "assets") {
        // Read before the reset, since the pointer is null afterwards. Only the first call saves
        // the resources root; a later one would save the root that the first call set, and the
        // destructor would then restore the wrong folder.
        const bool again = engine != nullptr;
        engine.reset();  // one game at a time: its single instances are process-wide
        LevelsDBController::SetDataFolder({});
        if (!again) savedRoot_ = engine::Resources::Root();
        // Set before the designer data is loaded and the scenes are built, so that a test which
        // passes its own `assets` folder gets a game made from it.
        engine::Resources::SetRoot(assets);
        data = LoadDesignerData();
        std::vector<engine::SceneDefinition> scenes = MakeBuildList(data);
        std::erase_if(scenes, [&](const engine::SceneDefinition& s) {
            return std::find(without.begin(), without.end(), s.name) != without.end();
        });
        engine = std::make_unique<engine::Engine>(std::move(scenes));
        engine->LoadSceneNow(first);
    }
    // The engine goes before the root changes back, so no scene of this game is alive under
    // another root.
    ~ShippedScenes() override {
        engine.reset();
        engine::Resources::SetRoot(savedRoot_);
    }
    // Runs whole frames of 1/60 s. The added half rounds to the nearest count: 0.3 s gives 18
    // frames, and 1/60 s gives one even if the product lands just below 1.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->Frame(1 / 60.f);
    }
    /// A tap on the widget, and a frame more for what it started.
    void Tap(const std::string& path) {
        testing::Tap(*engine, testing::CentreOf(*engine, path));
        Seconds(1 / 60.f);
    }
    // Valid only while a scene with a MenuGeneration is loaded, since the result is dereferenced
    // unchecked.
    MenuGeneration& Menu() const { return *engine->FindObjectOfType<MenuGeneration>(); }
    /// Levels in the shipped tier: one card each.
    static int PackSize() {
        // Static, so the pack is read once for all the tests of the process that ask for its size.
        static const int size =
            static_cast<int>(testing::LoadPack(testing::ShippedAssets()).size());
        return size;
    }
    // 0 at the first column and falling as the list moves on: one column further is -490.
    float ListX() const { return Menu().levelsContainer->anchoredPosition().x; }
    /// Right, a column at a time, until the list stands at its last card: a press a card is
    /// more than enough.
    void StepToTheLastCard() {
        for (int i = 0; i < PackSize(); ++i) {
            engine->input().PressKey(engine::Key::Right);
            Seconds(0.3f);
        }
    }

    // Declared before `prefsInUse`, which is built from it and so must be destroyed first.
    engine::MemoryPreferenceStore prefs;
    testing::StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path savedRoot_;
};

// The checks close in on the two seconds from both sides: after 0.1 + 1.85 = 1.95 s the panel
// still covers the menu, and 0.1 s later, at 2.05 s, it is gone.
TEST_F(ShippedScenes, TheSplashCoversTheMenuForTwoSecondsThenShowsIt) {
    Open("Splash");
    EXPECT_EQ(engine->activeScene()->buildIndex(), 0);
    Seconds(0.1f);
    EXPECT_EQ(engine->activeScene()->name(), "Menu")
        << "build index 1 loads at once, behind the splash";
    // Reached through the canvas instance, because the active scene is the menu by now. The
    // reference is kept so that the same panel can be asked again after it turns inactive.
    engine::Ref<engine::SceneObject> panel =
        SpalshCanvas::Instance->sceneObject().Find("SplashPanel");
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(
        engine->FindObjectOfType<MenuGeneration>()->levelsContainer->sceneObject().childCount(),
        PackSize());
    Seconds(1.85f);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(panel->Find("LoadBar/Fill")->GetComponent<engine::Image>()->fillAmount, 1)
        << "loaded: full";
    Seconds(0.1f);
    EXPECT_FALSE(panel->activeInHierarchy());
}

TEST_F(ShippedScenes, ShopAndSettingsNotInTheBuildLogAnErrorAndTheMenuStays) {
    // Both buttons stay in the menu while the scenes they lead to are missing from the build list.
    Open("Menu", {"Shop", "Settings"});
    Seconds(0.2f);
    for (const char* button : {"ShopButton", "SettingsButton"}) {
        // A new capture for each button, so the error logged for the first cannot satisfy the
        // check of the second.
        engine::LogCapture log;
        Tap(button);
        EXPECT_TRUE(log.Contains("no scene named")) << button;
        Seconds(0.1f);
        EXPECT_EQ(engine->activeScene()->name(), "Menu") << button;
    }
}

TEST_F(ShippedScenes, ArrowKeysTheWheelAndADragScrollTheList) {
    Open("Menu");
    Seconds(0.2f);
    // The distance between the left edges of two columns: a card 450 wide and the gap of 40, the
    // same numbers as in the end position below.
    const float column = 490;
    // Half a second, 30 frames, passes after each press so that the position is read once the list
    // has moved. The presses below take it from 0 to -490, -980, back to -490, to 0, and the last
    // one leaves it at 0.
    auto press = [&](engine::Key key) {
        engine->input().PressKey(key);
        Seconds(0.5f);
    };
    press(engine::Key::Right);
    EXPECT_NEAR(ListX(), -column, 1);
    press(engine::Key::Right);
    EXPECT_NEAR(ListX(), -2 * column, 1);
    const float indicator = Menu().Slider->transform().localPosition().x;
    EXPECT_GT(indicator, -245) << "the indicator follows";
    press(engine::Key::Left);
    EXPECT_NEAR(ListX(), -column, 1);
    press(engine::Key::Left);
    press(engine::Key::Left);
    EXPECT_NEAR(ListX(), 0, 0.01f) << "held at the first column";

    // The list stands at 0 here, and the two notches together move it by one column, to -490.
    engine->input().Scroll({0, -2});  // two notches towards the player: further on
    Seconds(0.5f);
    EXPECT_NEAR(ListX(), -column, 1);

    // A drag to the left moves the list with the finger (and a little further, gliding).
    const float before = ListX();
    engine->input().TouchBegan({600, 640});
    Seconds(1 / 60.f);
    // Fifteen moves of 20 points with a frame after each, so the list sees a drag in progress
    // rather than one jump from 600 to 300.
    for (int x = 580; x >= 300; x -= 20) {
        engine->input().TouchMoved({float(x), 640});
        Seconds(1 / 60.f);
    }
    engine->input().TouchEnded({300, 640});
    Seconds(1.0f);
    // Bounded on one side only, as the glide may carry the list further. The menu is 1080 wide on
    // a screen of 720, hence the factor 1.5: from -490 the list must come below -490 - 450 + 1 =
    // -939.
    EXPECT_LT(ListX(), before - 300 * 1.5f + 1) << "300 screen points are 450 of the menu's";
    EXPECT_EQ(engine->activeScene()->name(), "Menu") << "a drag is not a click";

    // Far past the end, the list holds its last column at the right edge.
    const int columns = (PackSize() + 1) / 2;
    // Five presses more than there are columns, so the last ones push against the end and must not
    // move the list past it.
    for (int i = 0; i < columns + 5; ++i) press(engine::Key::Right);
    // The width of the content less the 1080 in view: a margin of 70 on both sides, the columns,
    // and one gap fewer than columns. With 30 cards that is 15 columns, 140 + 6750 + 560 = 7450,
    // and the list ends at -6370.
    const float end = -(2 * 70 + columns * 450 + (columns - 1) * 40 - 1080);
    EXPECT_NEAR(ListX(), end, 1);
    EXPECT_LE(Menu().Slider->transform().localPosition().x, 250);
}

TEST_F(ShippedScenes, TheMenuOpensAtThePlayersNextLevel) {
    struct Case {
        int won;          // levels 1 to `won` are complete
        float expectedX;  // the list's scroll position once open
    };
    const int all = PackSize();
    // Cards fill the columns two by two, and two columns fit on the screen. After 3 wins level 4
    // is in the second column, already in view, so the list stays at 0. After 9 wins level 10 is
    // in the fifth column, and moving three columns along brings it into view as the second one.
    // With all levels won there is no next level and the list opens at its start.
    for (const Case& c : std::vector<Case>{{0, 0}, {3, 0}, {9, -3 * 490.0f}, {all, 0}}) {
        LevelsDB stored;
        // The fields are number, complete, locked and stars. With 9 won, levels 1 to 9 are
        // complete with two stars, level 10 is open but not complete, and the locks begin at level
        // 11.
        for (int n = 1; n <= all; ++n)
            stored.levels.push_back({n, n <= c.won, n > c.won + 1, n <= c.won ? 2 : 0});
        // Stored before the menu opens, since the list takes its place from the saved progress
        // while opening.
        prefs.SetString(LevelsDBController::kSaveKey, LevelsDBController::ToJson(stored));
        Open("Menu");
        Seconds(0.1f);
        EXPECT_NEAR(ListX(), c.expectedX, 0.5f) << c.won << " won";
        // With every level won there is no card numbered `won` + 1 to look up.
        if (c.won < all) {
            const engine::Rect r = engine->FindByName("Level" + std::to_string(c.won + 1))
                                       ->GetComponent<engine::RectTransform>()
                                       ->ScreenRect();
            EXPECT_TRUE(r.x >= 0 && r.x + r.w <= 720) << "level " << c.won + 1 << " is on screen";
        }
    }
}

/// The frame painted into a 720 x 1280 picture as the window would.
engine::Texture Painted(const engine::Engine& engine) {
    engine::TextCache texts;
    engine::Texture picture(720, 1280);
    engine::FramePainter(texts).Paint(engine, engine::PixelView::Of(picture));
    return picture;
}

TEST_F(ShippedScenes, TheMenusFirstFrameIsAlreadyRight) {
    // Levels 1 to 9 won: the list opens three columns along, with levels 11 to 30 locked. The
    // previews come 0.1 s later; until then every frame must look the same as the first.
    LevelsDB stored;
    for (int n = 1; n <= 30; ++n) stored.levels.push_back({n, n <= 9, n > 10, n <= 9 ? 2 : 0});
    // Must be in the store before Open, or the menu would start from no progress and open at the
    // first column.
    prefs.SetString(LevelsDBController::kSaveKey, LevelsDBController::ToJson(stored));
    Open("Menu");
    engine->Frame(1 / 60.f);
    EXPECT_NEAR(ListX(), -3 * 490.0f, 0.5f) << "opened at the next level";
    const engine::Texture first = Painted(*engine);
    // Three frames in all make 0.05 s, still short of the 0.1 s at which the previews arrive. More
    // than a few extra frames here would make the pictures differ for a legitimate reason.
    engine->Frame(1 / 60.f);
    engine->Frame(1 / 60.f);
    const engine::Texture third = Painted(*engine);
    EXPECT_EQ(testing::DifferentPixels(first, third), 0u)
        << "the first frame changed after it was shown";
}

TEST_F(ShippedScenes, TheIndicatorsThumbRunsFromEndToEndOfItsTrack) {
    Open("Menu");
    Seconds(0.2f);
    // Looks the object up and measures it on each call, because the thumb moves between the two
    // checks.
    auto edges = [&](const char* name) {
        return engine->FindByName(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    const engine::Rect track = edges("SliderTrack");
    EXPECT_NEAR(edges("Slider").x, track.x, 0.5f) << "at the first card";
    StepToTheLastCard();
    // The thumb is compared by its right edge here and by its left edge above, so a thumb of the
    // wrong width or travel fails at one of the ends.
    const engine::Rect thumb = edges("Slider");
    EXPECT_NEAR(thumb.x + thumb.w, track.x + track.w, 0.5f) << "at the last card";
}

TEST_F(ShippedScenes, ACardWhoseFileGivesNoPictureSaysSo) {
    engine::testing::TempFolder assets;
    // Works on a copy, as two level files are overwritten below and the shipped ones must stay as
    // they are for the other tests.
    std::filesystem::copy(std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets", assets.Path(),
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path maps = assets / "Data/StreamingAssets/JSONMaps";
    engine::testing::WriteFile(maps / "level2.json", "{\"MapName\": \"cut sh");  // damaged
    engine::testing::WriteFile(
        maps / "level4.json",
        R"({"MapName":"none","Columns":0,"Rows":0,"Version":"1","Values":[]})");  // no cells
    engine::LogCapture log;
    Open("Menu", {}, assets.Path());
    // Long enough for the previews, which come 0.1 s after the menu opens.
    Seconds(0.3f);
    auto noPreview = [&](int n) {
        return engine->FindByName("Level" + std::to_string(n))
            ->Find("Frame/NoPreview")
            ->activeInHierarchy();
    };
    // Levels 1 and 3 keep their good files and show that a damaged neighbour does not affect the
    // other cards.
    EXPECT_FALSE(noPreview(1));
    for (int n : {2, 4}) EXPECT_TRUE(noPreview(n)) << "level " << n;
    EXPECT_FALSE(noPreview(3));
}

TEST_F(ShippedScenes, CardsFarFromTheScreenPutTheirInsidesAwayAndGetThemBack) {
    Open("Menu");
    Seconds(0.2f);
    auto card = [&](int n) -> engine::SceneObject& {
        return *engine->FindByName("Level" + std::to_string(n));
    };
    const int last = PackSize();
    // These checks read activeSelf, the object's own switch, so they see what was done to the
    // inside itself and not to a parent of it.
    EXPECT_TRUE(card(1).Find("Label")->activeSelf());
    EXPECT_FALSE(card(last).Find("Label")->activeSelf()) << "far along the list";
    EXPECT_TRUE(card(last).activeSelf()) << "the card itself stays, for the layout";
    StepToTheLastCard();
    EXPECT_FALSE(card(1).Find("Label")->activeSelf());
    EXPECT_TRUE(card(last).Find("Label")->activeSelf());
    EXPECT_TRUE(card(last).Find("Frame/Lock")->activeSelf()) << "still locked";
    // Getting the insides back means restoring each one's earlier state: switching everything on
    // would show this notice on a card that has a preview.
    EXPECT_FALSE(card(last).Find("Frame/NoPreview")->activeSelf()) << "hidden before, hidden now";
    EXPECT_TRUE(card(last).GetComponent<LevelButtonController>()->rawImage->texture)
        << "its preview drawn once it came near";
}

TEST_F(ShippedScenes, TheWholeRoadFromTheSplashToANewlyOpenedLevel) {
    Open("Splash");
    std::vector<std::string> shots;
    // The callback stands in for writing the screenshot: it records the name and returns true, so
    // the script goes on and no file is made.
    const engine::SceneScriptReport report = engine::RunSceneScript(
        *engine, testing::TestScript("whole-road.json"), 60, [&shots](const std::string& path) {
            shots.push_back(path);
            return true;
        });
    // Must come first, as the checks below make sense only for a finished script. The message is
    // evaluated only on failure, so the step is dereferenced only when there is one; the same
    // holds for `errors.front()` on the next line.
    ASSERT_FALSE(report.failedStep) << "step " << *report.failedStep << ": " << report.failure;
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.scene, "Menu");
    EXPECT_EQ(shots, (std::vector<std::string>{"splash.png", "menu.png", "result-panel.png",
                                               "menu-after-level-1.png"}));
    // Back in the menu: level 1 shows its three stars, level 2 is open, level 3 still locked.
    const Level won{1, true, false, 3};
    // The list counts from 0 while the levels count from 1, so level 1 is at 0.
    EXPECT_EQ(data->progress->levels.at(0), won);
    auto card = [&](int n) -> engine::SceneObject& {
        return *engine->FindByName("Level" + std::to_string(n));
    };
    int stars = 0;
    for (auto& star : card(1).Find("Stars")->children()) stars += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(stars, 3);
    EXPECT_FALSE(card(2).Find("Frame/Lock")->activeSelf());
    EXPECT_TRUE(card(2).GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(card(3).Find("Frame/Lock")->activeSelf());
    // An index from 0 as well: 1 means level 2.
    EXPECT_EQ(GameControllerv2::Instance->levelIndex, 1) << "the last level played was level 2";
}

TEST_F(ShippedScenes, TheShopRoadBuysAndChoosesAColourThatTheBallWearsInPlay) {
    Open("Splash");
    std::vector<std::string> shots;
    engine::Color ballAtShot{};
    const engine::SceneScriptReport report = engine::RunSceneScript(
        *engine, testing::TestScript("shop-road.json"), 60, [&](const std::string& path) {
            shots.push_back(path);
            // The colour has to be taken at the moment of this screenshot, while the ball is in
            // the scene; the script goes on to other steps before the checks below run.
            if (path == "level1-orange-ball.png")
                ballAtShot = engine->FindByName("Pers")
                                 ->Find("Body")
                                 ->GetComponent<engine::SpriteRenderer>()
                                 ->color;
            return true;
        });
    ASSERT_FALSE(report.failedStep) << "step " << *report.failedStep << ": " << report.failure;
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(shots.size(), 4u);
    // The indices of the owned colours, separated by spaces: 0 and the newly bought 5. The chosen
    // colour below is the same index, and so is the place in `ballColors`.
    EXPECT_EQ(engine::PlayerPrefs::GetString("OpenedColors"), "0 5");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Color"), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Money"), 115 - 23);
    EXPECT_EQ(ballAtShot, ShopController::BallColors::ballColors[5]) << "the ball wears orange";
    EXPECT_TRUE(data->progress->levels.at(0).isComplete) << "and the level is played to its end";
}

TEST_F(ShippedScenes, TheSettingsRoadTurnsTheSoundOnAndLeavesTheResults) {
    Open("Splash");
    // The screenshots do not matter here, so the callback only reports success.
    const engine::SceneScriptReport report =
        engine::RunSceneScript(*engine, testing::TestScript("settings-road.json"), 60,
                               [](const std::string&) { return true; });
    ASSERT_FALSE(report.failedStep) << "step " << *report.failedStep << ": " << report.failure;
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_EQ(report.scene, "Menu") << "Escape leads back";
}

/// The binary on a script in a fresh folder: the exit status, what it printed and its report.
struct ScriptRun : testing::ProgramRun {
    // Stays empty when the program printed no report line, which makes every search for an
    // expected text in it fail.
    std::string report;
};

// The program runs inside `folder`, so its data, relative screenshot paths and a script given by
// bare name all resolve there. A script kept elsewhere needs an absolute path.
ScriptRun RunScriptFile(const engine::testing::TempFolder& folder, const std::string& script) {
    ScriptRun run{testing::RunCommand("cd '" + folder.Path().string() + "' && " +
                                      SLIPWAY_BINARY_DIR + "/slipway --headless --script '" +
                                      script + "' --data-dir data --report"),
                  {}};
    std::istringstream lines(run.out);
    // The report is found among the other output by how its line begins; if several lines begin
    // so, the last one counts.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scene\"", 0) == 0) run.report = line;
    return run;
}

TEST(SceneScriptCommand, RunsTheCheckedInRoadAndWritesItsScreenshots) {
    engine::testing::TempFolder folder;
    const ScriptRun run =
        RunScriptFile(folder, std::string(SLIPWAY_SOURCE_DIR) + "/tests/scripts/whole-road.json");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.report.find(R"("scene":"Menu")"), std::string::npos) << run.out;
    EXPECT_NE(run.report.find(R"("errors":[],"failedStep":null)"), std::string::npos) << run.out;
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the three
    // characters from position 1.
    for (const char* shot :
         {"splash.png", "menu.png", "result-panel.png", "menu-after-level-1.png"})
        EXPECT_EQ(engine::testing::ReadFile(folder / shot).substr(1, 3), "PNG") << shot;
}

TEST(SceneScriptCommand, AStepThatCannotRunEndsTheRunWithOne) {
    struct Case {
        std::string script, report, says;
        int code;
    };
    // Steps count from 0: in the third case the wait, two keys and another wait are steps 0 to 3
    // and the tap is step 4. Its two presses move the list by 980, which puts level 1's card past
    // the left edge. In the second case the splash panel has already gone, as it lasts two
    // seconds.
    const std::vector<Case> cases = {
        {R"([{"wait": 0.1}, {"tap": "MenuCanvas/Nowhere"}, {"wait": 1}])", R"("failedStep":1)",
         "no object at 'MenuCanvas/Nowhere'", 1},
        {R"([{"wait": 2.1}, {"tap": "SplashCanvas/SplashPanel"}])", R"("failedStep":1)",
         "is inactive", 1},
        {R"([{"wait": 2.1}, {"key": "right"}, {"key": "right"}, {"wait": 1},
             {"tap": "MenuCanvas/Levels/Container/Level1"}])",
         R"("failedStep":4)", "is off the screen", 1},
        {R"([{"screenshot": "no-such-folder/shot.png"}])", R"("failedStep":0)", "could not write",
         1},
        // The top left card, tapped by its place on the 720 x 1280 canvas, opens level 1.
        {R"([{"wait": 2.2}, {"tapAt": [197, 408]}])", R"({"scene":"Game")", "", 0},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no saved progress or file of one run reaches the next.
        engine::testing::TempFolder folder;
        engine::testing::WriteFile(folder / "script.json", c.script);
        const ScriptRun run = RunScriptFile(folder, "script.json");
        EXPECT_EQ(run.code, c.code) << c.script << "\n" << run.out;
        EXPECT_NE(run.report.find(c.report), std::string::npos) << c.script << "\n" << run.out;
        // Searched in the whole output, not only in the report line. The last case has an empty
        // text, which is found in any output, so only its status and report are tested.
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.script << "\n" << run.out;
    }
}

}  // namespace
}  // namespace slipway
