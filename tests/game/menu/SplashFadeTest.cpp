// SplashFadeTest.cpp: the splash canvas and panel across the scene change, and the fade.
#include <gtest/gtest.h>

#include "game/core/DontDestroyOnLoad.h"
#include "game/menu/SpalshCanvas.h"
#include "game/menu/SplashController.h"
#include "game/menu/SplashPanel.h"
#include "game/util/TimeUtility.h"
#include "tests/support/menu_fixture.h"

namespace slipway {
namespace {

using engine::Engine;
using engine::Ref;
using engine::SceneObject;

// FadeIn is expected to run the clip called "FadeOut", and FadeOut the one called "FadeIn". The
// crossed names are the behaviour being pinned, so straightening them on one side only breaks this
// test.
TEST(Fade, EachOperationPlaysTheOtherClipsNameAndNeitherWithCalmMotion) {
    engine::MemoryPreferenceStore prefs;
    // The store is declared ahead of the engine, so it is destroyed after it and stays valid for
    // as long as the engine lives.
    testing::StoreInUse prefsInUse{prefs};
    Engine e({{"Test", [](Engine&) {}}});
    e.LoadSceneNow("Test");
    auto fade = testing::MakeTestFade(e);
    ASSERT_EQ(FadeController::Instance, fade);
    fade->FadeIn();
    EXPECT_TRUE(fade->FadeAnimation()->IsPlaying("FadeOut"));
    fade->FadeOut();
    EXPECT_TRUE(fade->FadeAnimation()->IsPlaying("FadeIn"));
    // The clip started by the last FadeOut would still be playing and would fail the final check,
    // even if the two calls under ReduceMotion start nothing.
    fade->FadeAnimation()->Stop();
    prefs.SetInt("ReduceMotion", 1);
    fade->FadeIn();
    fade->FadeOut();
    EXPECT_FALSE(fade->FadeAnimation()->IsPlaying()) << "a cut";
}

TEST(Fade, TheNextScenesControllerTakesOverFromADestroyedOne) {
    Engine e({{"Menu", [](Engine& e) { testing::MakeTestFade(e); }},
              {"Game", [](Engine& e) { testing::MakeTestFade(e); }}});
    e.LoadSceneNow("Menu");
    Ref<FadeController> first = FadeController::Instance;
    ASSERT_TRUE(first);
    // A second live one removes itself and leaves the first registered.
    Ref<FadeController> second = testing::MakeTestFade(e);
    // The extra controller is gone after one frame, and its Ref then tests false.
    e.Frame(1 / 60.f);
    EXPECT_FALSE(second);
    EXPECT_EQ(FadeController::Instance, first);

    // LoadScene is given a frame before its result is checked, while the tests check straight
    // after LoadSceneNow.
    e.LoadScene("Game");
    e.Frame(1 / 60.f);
    EXPECT_FALSE(first) << "gone with the menu";
    ASSERT_TRUE(FadeController::Instance);
    // Both scenes build a controller, so a non-null Instance alone would not show which one is
    // registered; the scene name does.
    EXPECT_EQ(FadeController::Instance->sceneObject().scene()->name(), "Game");
}

/// Build index 0: a splash canvas carrying its panel and the timer; index 1 and "SampleScene"
/// are empty scenes to go to.
class Splash : public ::testing::Test {
protected:
    Splash()
        : engine({{"Splash",
                   [](Engine& e) {
                       Ref<SceneObject> canvas = e.CreateObject("SplashCanvas");
                       canvas->AddComponent<SpalshCanvas>();
                       canvas->AddComponent<TimeUtility>();
                       canvas->CreateChild("Panel")->AddComponent<SplashPanel>();
                   }},
                  {"Menu", [](Engine& e) { e.CreateObject("MenuThings"); }},
                  {"SampleScene", [](Engine&) {}}}) {}
    // Adding a half rounds to the nearest whole frame, so a product just under a whole number does
    // not lose one: 0.1 s gives 6 frames and 1.8 s gives 108.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
    }
    Engine engine;
};

TEST_F(Splash, ThePanelOutlivesTheSplashSceneAndHidesAtTwoSeconds) {
    engine.LoadSceneNow("Splash");
    Ref<SpalshCanvas> canvas = SpalshCanvas::Instance;
    ASSERT_TRUE(canvas);
    // The panel is looked up before the scene changes, and the same object is then followed to the
    // end.
    Ref<SceneObject> panel = canvas->sceneObject().Find("Panel");
    Seconds(0.1f);
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1) << "the menu loaded behind the splash";
    ASSERT_TRUE(canvas) << "the splash canvas is persistent";
    EXPECT_TRUE(panel->GetComponent<SplashPanel>()->load()->isDone);
    // 6 + 108 frames make 114, or 1.9 s, which is short of the 120 that make two seconds. The 12
    // frames after that pass the mark and end at 126.
    Seconds(1.8f);
    EXPECT_TRUE(panel->activeSelf()) << "still showing at 1.9 s";
    Seconds(0.2f);
    EXPECT_FALSE(panel->activeSelf()) << "hidden at the 2 s mark";
}

TEST_F(Splash, ASecondSplashCanvasRemovesItselfAndTheFirstStays) {
    engine.LoadSceneNow("Splash");
    Ref<SpalshCanvas> first = SpalshCanvas::Instance;
    Seconds(0.1f);
    // Index 0 runs the splash builder again, so a second canvas is created while the persistent
    // first one is still alive.
    engine.LoadScene(0);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(SpalshCanvas::Instance, first);
    std::vector<Ref<SpalshCanvas>> canvases = engine.FindObjectsOfType<SpalshCanvas>();
    // The count shows that one canvas is left, and the comparison below shows that it is the old
    // one and not the newcomer.
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0], first);
}

TEST_F(Splash, LoadYourAsyncSceneEndsOnceSampleSceneIsIn) {
    engine.LoadSceneNow("Menu");
    Ref<SceneObject> holder = engine.CreateObject("Loader");
    holder->AddComponent<DontDestroyOnLoad>();
    auto splash = holder->AddComponent<SplashController>();
    engine.Frame(1 / 60.f);  // the holder becomes persistent
    engine::RoutineHandle routine = splash->StartRoutine(splash->LoadYourAsyncScene());
    // The handle is weak, so it can expire once the routine is over. The last check therefore
    // accepts either an expired handle or a finished routine, and calls lock() only if the handle
    // has not expired.
    EXPECT_FALSE(routine.expired());
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.activeScene()->name(), "SampleScene");
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(routine.expired() || routine.lock()->IsFinished());
}

}  // namespace
}  // namespace slipway
