// ScreenAdaptationTest.cpp: camera size and canvas match by aspect ratio, the expanding
// rectangle (and a window turn), the delayed layout rebuilds and the smoothed fill and slider.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/util/AdaptiveViewHandler.h"
#include "game/util/CanvasElementExpander.h"
#include "game/util/SmoothFill.h"
#include "game/util/SmoothSlider.h"

using namespace slipway;
using engine::Engine;
using engine::Screen;

namespace {

// Sets the logical screen for one test and puts the default back after it.
struct ScreenSize {
    // The size is static and does not belong to an Engine. Declare this before the Scene, so that
    // the engine is built at the wanted size and is gone before the default returns.
    ScreenSize(int w, int h) { Screen::SetSize(w, h); }
    ~ScreenSize() { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

struct Scene {
    // Comes first among the members, so it is destroyed last, after the references to its objects.
    Engine engine;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Ref<engine::SceneObject> canvas;

    // The expander tests pass 1080 x 1920 instead, which makes canvas units equal to pixels on
    // their portrait screen.
    explicit Scene(engine::Vec2 reference = {720, 1280}) {
        auto cameraObject = engine.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
        canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = reference;
        // A middle value that no test expects. If the handler never wrote to the scaler, the
        // checks for 0 and 1 would both fail.
        scaler->matchWidthOrHeight = 0.5f;
    }
};

}  // namespace

TEST(AdaptiveViewHandlerTest, NarrowScreensScaleByWidthWideOnesByHeight) {
    struct Case {
        int w, h;
        // A preferredMax of -1 means no preference, which leaves the narrow size at 5. An
        // expectedMatch of 0 scales by width and 1 by height.
        float preferredMax, expectedSize, expectedMatch;
    };
    // The deciding value is width divided by height: 1080 / 1920 = 0.5625 is narrow and 1920 /
    // 1080 = 1.78 is wide. The last two rows sit on either side of the 1.64 limit, at 1.64 and
    // 1.63.
    const Case cases[] = {
        {1080, 1920, -1, 5, 0},  // portrait
        {1080, 1920, 6, 6, 0},   // a preferred size on narrow screens
        {1920, 1080, -1, 4, 1},  // landscape
        {1920, 1080, 6, 4, 1},   // the narrow preference does not apply
        {164, 100, -1, 4, 1},    // exactly 1.64 counts as wide
        {163, 100, -1, 5, 0},
    };
    for (const Case& c : cases) {
        ScreenSize screen(c.w, c.h);
        Scene scene;
        auto handler = scene.engine.CreateObject("View")->AddComponent<AdaptiveViewHandler>();
        // At creation nothing is known of the screen: 0 / 0 is not a number, so wide.
        EXPECT_EQ(scene.camera->orthographicSize, 4);
        // Set after the component exists, so it can only take effect when the next frame works out
        // the size again.
        handler->preferredCameraSizeMax = c.preferredMax;
        scene.engine.Frame(0.02f);
        EXPECT_EQ(scene.camera->orthographicSize, c.expectedSize) << c.w << "x" << c.h;
        EXPECT_EQ(scene.scaler->matchWidthOrHeight, c.expectedMatch) << c.w << "x" << c.h;
    }
}

TEST(AdaptiveViewHandlerTest, FollowsTheCameraWhenTheWindowTurns) {
    ScreenSize screen(1080, 1920);
    Scene scene;
    scene.engine.CreateObject("View")->AddComponent<AdaptiveViewHandler>();
    scene.engine.Frame(0.02f);
    // Pins the portrait state first, so the 1 at the end is a real change and not a value left
    // from the start.
    EXPECT_EQ(scene.scaler->matchWidthOrHeight, 0);
    Screen::SetSize(1920, 1080);
    // Nothing tells the handler about the new size; running a frame is enough for it to notice.
    scene.engine.Frame(0.02f);
    EXPECT_EQ(scene.camera->orthographicSize, 4);
    EXPECT_EQ(scene.scaler->matchWidthOrHeight, 1);
}

TEST(CanvasElementExpanderTest, CoverKeepsTheRatioAndTheMultiplierShrinksOnNarrowScreens) {
    for (bool multiplierOn : {false, true}) {
        ScreenSize screen(1080, 1920);
        Scene scene({1080, 1920});
        auto element = scene.canvas->CreateChild("Backdrop");
        auto rect = element->AddComponent<engine::RectTransform>();
        // A 2:1 element on a canvas 1080 wide: the width grows by 1080 / 500 = 2.16 and the height
        // follows, 250 x 2.16 = 540. With the multiplier of 0.8 this becomes 864 x 432.
        rect->SetCentered({500, 250});
        auto expander = element->AddComponent<CanvasElementExpander>();
        expander->MultiplierExpanderEnabled = multiplierOn;
        // Several frames catch a size worked out from the previous result, which would shrink each
        // time: 864, then 691.2, then 552.96.
        for (int frame = 0; frame < 3; ++frame) scene.engine.Frame(0.02f);  // and it stays so
        EXPECT_EQ(expander->mode, CanvasElementExpanderMode::Cover);
        const engine::Vec2 expected =
            multiplierOn ? engine::Vec2{864, 432} : engine::Vec2{1080, 540};
        EXPECT_FLOAT_EQ(rect->size().x, expected.x);
        EXPECT_FLOAT_EQ(rect->size().y, expected.y);
    }
}

TEST(CanvasElementExpanderTest, AWindowTurnIsLoggedOnceAndTheMultiplierFollowsIt) {
    ScreenSize screen(1080, 1920);
    Scene scene({1080, 1920});
    auto element = scene.canvas->CreateChild("Backdrop");
    element->AddComponent<engine::RectTransform>()->SetCentered({500, 250});
    auto expander = element->AddComponent<CanvasElementExpander>();
    expander->MultiplierExpanderEnabled = true;
    // Gives the expander its portrait state, with the multiplier at 0.8, before the window turns.
    scene.engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(expander->multiplier, 0.8f);

    // Capturing starts only now, so anything logged in the first frame stays out of the count.
    engine::LogCapture log;
    Screen::SetSize(1920, 1080);
    // The size changes once but three frames run. A single log line shows that the new resolution
    // is remembered after the first of them.
    for (int frame = 0; frame < 3; ++frame) scene.engine.Frame(0.02f);
    EXPECT_EQ(log.Count("1920 x 1080 @ 0Hz"), 1);
    EXPECT_EQ(expander->previousResolution.width, 1920);
    EXPECT_EQ(expander->previousResolution.height, 1080);
    EXPECT_FLOAT_EQ(expander->multiplier, 1.0f);
}

TEST(SmoothFillTest, EasesByTheSmoothStepOfEachFrame) {
    // The curve is 3t² - 2t³: for t = 0.1 that is 0.03 - 0.002 = 0.028. The checks after it show
    // that t is held between 0 and 1, so -1 gives the start and 7 the end.
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 0.1f), 0.028f);
    EXPECT_FLOAT_EQ(SmoothStep(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, -1), 0);
    EXPECT_FLOAT_EQ(SmoothStep(0, 1, 7), 1);

    Engine engine;
    auto bar = engine.CreateObject("Bar");
    auto image = bar->AddComponent<engine::Image>();
    image->fillAmount = 0;
    auto fill = bar->AddComponent<SmoothFill>();
    EXPECT_FLOAT_EQ(fill->GetValue(), 0);  // before its start handler, too
    // The step is speed times frame time, 5 x 0.02 = 0.1, so one frame covers 0.028 of the
    // distance to the target.
    fill->animationSpeed = 5;
    fill->SetValue(1);
    engine.Frame(0.02f);
    EXPECT_NEAR(fill->GetValue(), 0.028f, 1e-6);
    float last = fill->GetValue();
    for (int i = 0; i < 100; ++i) {
        // Each frame eases from the current value, not from the original start, so the steps get
        // smaller and the target is approached without being passed.
        engine.Frame(0.02f);
        EXPECT_GE(fill->GetValue(), last);
        EXPECT_LE(fill->GetValue(), 1.0f);  // never past the target
        last = fill->GetValue();
    }
    // The power is 101 because one frame ran before the loop of 100. The bar is then at about
    // 0.943.
    EXPECT_NEAR(last, 1 - std::pow(0.972, 101), 1e-3);  // 2.8 % of the rest, 101 times

    auto knob = engine.CreateObject("Knob");
    auto slider = knob->AddComponent<engine::Slider>();
    // The same easing, now applied to the slider's value instead of an image's fill amount.
    auto smooth = knob->AddComponent<SmoothSlider>();
    smooth->animationSpeed = 50;  // 50 x 0.02 s = 1: there in one frame
    smooth->SetValue(0.75f);
    engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}
