// menu_scene_test.cpp: the shipped splash and menu scenes: the splash over the menu, scrolling,
// and the buttons to scenes that may not be in the build yet.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/MenuGeneration.h"
#include "game/menu/SpalshCanvas.h"
#include "game/menu/SplashPanel.h"
#include "game_fixture.h"

namespace slipway {
namespace {

/// The shipped levels, a memory store, and the game's own build list, less any scene named in
/// `without`.
class ShippedScenes : public ::testing::Test {
protected:
    // The store and the asset root are global and have to be set before the designer data is
    // loaded and the engine starts. `first` is loaded at once, so tests can look at it without
    // running a frame.
    void Open(const std::string& first, const std::vector<std::string>& without = {}) {
        engine::PlayerPrefs::Use(&prefs);
        LevelsDBController::SetDataFolder({});
        // Remembered before it is replaced, so that the destructor can put it back for other
        // tests.
        savedRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets");
        data = LoadDesignerData();
        std::vector<engine::SceneDefinition> scenes = MakeBuildList(data);
        std::erase_if(scenes, [&](const engine::SceneDefinition& s) {
            return std::find(without.begin(), without.end(), s.name) != without.end();
        });
        engine = std::make_unique<engine::Engine>(std::move(scenes));
        engine->LoadSceneNow(first);
    }
    // The engine goes first, while its store and assets are still in place. The store pointer is
    // then cleared, because `prefs` dies with this fixture.
    ~ShippedScenes() override {
        engine.reset();
        engine::PlayerPrefs::Use(nullptr);
        engine::Resources::SetRoot(savedRoot_);
    }
    void Seconds(float seconds) {
        // Turns the time into whole frames of 1/60 second. The added half rounds to the nearest: a
        // product that comes out as 110.9999 still gives 111 frames and not 110.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->Frame(1 / 60.f);
    }
    // Holds the touch for one frame and then runs two more, so that the button sees a press and a
    // release, and a scene it asks for can load.
    void Tap(const std::string& path) {
        const engine::Rect r =
            engine->FindByName(path)->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        engine->input().TouchBegan(centre);
        Seconds(1 / 60.f);
        engine->input().TouchEnded(centre);
        Seconds(2 / 60.f);
    }
    MenuGeneration& Menu() const { return *engine->FindObjectOfType<MenuGeneration>(); }
    // The list moves left as it scrolls on, so further columns mean a more negative x.
    float ListX() const { return Menu().levelsContainer->anchoredPosition().x; }

    engine::MemoryPreferenceStore prefs;
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(ShippedScenes, TheSplashCoversTheMenuForTwoSecondsThenShowsIt) {
    Open("Splash");
    EXPECT_EQ(engine->activeScene()->buildIndex(), 0);
    Seconds(0.1f);
    EXPECT_EQ(engine->activeScene()->name(), "Menu")
        << "build index 1 loads at once, behind the splash";
    engine::Ref<engine::SceneObject> panel =
        SpalshCanvas::Instance->sceneObject().Find("SplashPanel");
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(
        engine->FindObjectOfType<MenuGeneration>()->levelsContainer->sceneObject().childCount(),
        30);
    // Together with the first 0.1 seconds this makes 117 frames, or 1.95 seconds, just short of
    // the two. The 0.1 seconds further below bring it to 2.05, just past them.
    Seconds(1.85f);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(panel->Find("LoadBar/Fill")->GetComponent<engine::Image>()->fillAmount, 1)
        << "loaded: full";
    Seconds(0.1f);
    EXPECT_FALSE(panel->activeInHierarchy());
}

TEST_F(ShippedScenes, ShopAndSettingsNotInTheBuildLogAnErrorAndTheMenuStays) {
    Open("Menu", {"Shop", "Settings"});
    Seconds(0.2f);
    for (const char* button : {"ShopButton", "SettingsButton"}) {
        // A new capture for each button, so the error logged for the first cannot pass for the
        // second.
        engine::LogCapture log;
        Tap(button);
        EXPECT_TRUE(log.Contains("no scene named")) << button;
        // A few more frames, in case a scene change was only delayed.
        Seconds(0.1f);
        EXPECT_EQ(engine->activeScene()->name(), "Menu") << button;
    }
}

TEST_F(ShippedScenes, ArrowKeysTheWheelAndADragScrollTheList) {
    Open("Menu");
    Seconds(0.2f);
    // One key press scrolls by this much: the 450 and 40 that the end position further down is
    // built from.
    const float column = 490;
    auto press = [&](engine::Key key) {
        engine->input().PressKey(key);
        // Half a second lets the scroll come to rest before the position is read.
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
    // The first press returns to 0, and the second has nowhere left to go.
    press(engine::Key::Left);
    press(engine::Key::Left);
    EXPECT_NEAR(ListX(), 0, 0.01f) << "held at the first column";

    engine->input().Scroll({0, -2});  // two notches towards the player: further on
    Seconds(0.5f);
    EXPECT_NEAR(ListX(), -column, 1);

    // A drag to the left moves the list with the finger (and a little further, gliding).
    const float before = ListX();
    engine->input().TouchBegan({600, 640});
    Seconds(1 / 60.f);
    // 15 moves of 20 points, one in each frame, so the list sees a finger sliding and not a jump.
    for (int x = 580; x >= 300; x -= 20) {
        engine->input().TouchMoved({float(x), 640});
        Seconds(1 / 60.f);
    }
    engine->input().TouchEnded({300, 640});
    Seconds(1.0f);
    // The drag starts near -490, so the list must end below about -939: 450 further left, with one
    // unit of tolerance. Only an upper bound is checked, as the glide adds to the distance.
    EXPECT_LT(ListX(), before - 300 * 1.5f + 1) << "300 screen points are 450 of the menu's";
    EXPECT_EQ(engine->activeScene()->name(), "Menu") << "a drag is not a click";

    // Far past the end, the list holds its last column at the right edge.
    for (int i = 0; i < 20; ++i) press(engine::Key::Right);
    // This comes to -6370. Twenty presses of 490 would reach 9800 if nothing stopped them, so the
    // list is certain to meet its end.
    const float end = -(2 * 70 + 15 * 450 + 14 * 40 - 1080);
    EXPECT_NEAR(ListX(), end, 1);
    EXPECT_LE(Menu().Slider->transform().localPosition().x, 250);
}

}  // namespace
}  // namespace slipway
