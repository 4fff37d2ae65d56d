// ButtonTest.cpp: clicks through the event system, listeners, and the interactable flag.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

namespace {
constexpr float kFrame = 1 / 60.0f;

// A scene with an event system and the gestures the tests make. Press, Move, Release and Click run
// the frames that deliver their touch, so a test can check the result straight after them.
// MakeButton runs none.
struct Buttons {
    RenderScene scene;
    // `at` counts from the middle of the parent, or of the screen without one: at {0, 0} a button
    // of the default size covers screen x from 260 to 460. The Image is what a touch hits; with
    // its raycastTarget off, the touch goes on to what lies beneath.
    Ref<Button> MakeButton(Vec2 at, Vec2 size = {200, 100}, Ref<SceneObject> parent = {}) {
        auto o = scene.Widget(size, at, parent);
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }
    Buttons() {
        scene.engine.CreateObject("EventSystem")->AddComponent<EventSystem>();
        scene.engine.Frame(kFrame);
    }
    void Press(Vec2 at) {
        scene.engine.input().TouchBegan(at);
        scene.engine.Frame(kFrame);
    }
    void Move(Vec2 at) {
        scene.engine.input().TouchMoved(at);
        scene.engine.Frame(kFrame);
    }
    void Release(Vec2 at) {
        scene.engine.input().TouchEnded(at);
        scene.engine.Frame(kFrame);
    }
    // Takes two frames: the press is handled in one and the release in the next.
    void Click(Vec2 at) {
        Press(at);
        Release(at);
    }
};

// The screen point of a widget placed at {0, 0}. Offsets in x add to it: a button at {-200, 0} has
// its middle at screen x 160.
const Vec2 kCentre{360, 640};
}  // namespace

TEST(Button, AClickOnTheButtonRunsItsListenersInOrder) {
    Buttons ui;
    auto button = ui.MakeButton({0, 0});
    ui.scene.engine.Frame(kFrame);
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    button->onClick.AddListener([&] { calls.push_back(2); });
    ui.Click(kCentre);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Screen x is 510 here, 50 past the button's right edge at 460.
    ui.Click({kCentre.x + 150, kCentre.y});  // beside it
    EXPECT_EQ(calls.size(), 2u);
}

TEST(Button, PressAndReleaseInOneFrameIsAClick) {
    Buttons ui;
    auto button = ui.MakeButton({0, 0});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Queued directly, since Press would run a frame before the release arrives.
    ui.scene.engine.input().TouchBegan(kCentre);
    ui.scene.engine.input().TouchEnded(kCentre);
    ui.scene.engine.Frame(kFrame);  // the press; the release is seen on the next frame
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ReleasingOverAnotherButtonIsNoClick) {
    Buttons ui;
    auto left = ui.MakeButton({-200, 0});
    auto right = ui.MakeButton({200, 0});
    // Both listeners raise one counter, so a click credited to either button fails the test. The
    // press lands on the middle of the left button, the release on the middle of the right one.
    int clicks = 0;
    left->onClick.AddListener([&] { ++clicks; });
    right->onClick.AddListener([&] { ++clicks; });
    ui.Press({160, 640});
    ui.Release({560, 640});
    EXPECT_EQ(clicks, 0);
}

TEST(Button, ATouchTheSystemCancelsIsNoClickAndLetsTheButtonGo) {
    Buttons ui;
    auto button = ui.MakeButton({0, 0});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui.Press(kCentre);
    // Checked first, so that a false isPressed() after the cancel shows a change and not a press
    // that never arrived.
    ASSERT_TRUE(button->isPressed());
    ui.scene.engine.input().TouchCanceled(kCentre);
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    ui.Click(kCentre);  // the next touch works as usual
    EXPECT_EQ(clicks, 1);
}

TEST(Button, RemovedListenersAndDisabledButtonsDoNotRun) {
    Buttons ui;
    auto button = ui.MakeButton({0, 0});
    int kept = 0, removed = 0;
    button->onClick.AddListener([&] { ++kept; });
    // The id is what RemoveListener needs, as two lambdas can't be compared to find the one to
    // drop.
    const int id = button->onClick.AddListener([&] { ++removed; });
    button->onClick.RemoveListener(id);
    ui.Click(kCentre);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);

    // The flag counts at the time of the click: the same listener stays at 1 while it is false and
    // reaches 2 once it is true again.
    button->interactable = false;
    ui.Click(kCentre);
    EXPECT_EQ(kept, 1);
    button->interactable = true;
    ui.Click(kCentre);
    EXPECT_EQ(kept, 2);
}

TEST(Button, RemoveAllListenersKeepsThoseTheDesignerBound) {
    ButtonClickedEvent event;
    std::vector<const char*> calls;
    event.AddListener([&] { calls.push_back("run-time"); });
    // Added second yet called first: persistent listeners run ahead of those added with
    // AddListener.
    event.AddPersistentListener([&] { calls.push_back("designer"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<const char*>{"designer", "run-time"}));
    event.RemoveAllListeners();
    // listenerCount() includes the persistent listeners, so the one left here is the designer's.
    EXPECT_EQ(event.listenerCount(), 1);
    EXPECT_EQ(event.persistentListenerCount(), 1);
}

TEST(Button, AFailingListenerIsLoggedAndTheOthersStillRun) {
    Buttons ui;
    auto button = ui.MakeButton({0, 0});
    int after = 0;
    // The throwing listener goes first; were it second, `after` would reach 1 even if a throw
    // ended the round.
    button->onClick.AddListener([] { throw NullReferenceError("no fade controller"); });
    button->onClick.AddListener([&] { ++after; });
    LogCapture log;
    ui.Click(kCentre);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("NullReferenceError"));
    EXPECT_TRUE(log.Contains("no fade controller"));
}

TEST(Button, DarkensWhileHeldAndFadesWhenNotInteractable) {
    Buttons ui;
    auto button = ui.MakeButton({0, 0});
    auto image = button->GetComponent<Image>();
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(image->stateTint, (Color{1, 1, 1, 1}));
    ui.Press(kCentre);
    EXPECT_TRUE(button->isPressed());
    EXPECT_LT(image->stateTint.r, 1);
    ui.Release(kCentre);
    // The tint is exactly white again within the release frame; one that eased back over several
    // frames would fail here.
    EXPECT_EQ(image->stateTint, (Color{1, 1, 1, 1}));
    button->interactable = false;
    // No gesture follows the change of the flag, so this frame is what brings the new state into
    // the tint.
    ui.scene.engine.Frame(kFrame);
    EXPECT_LT(image->stateTint.a, 1);
}

TEST(Button, TheTopMostTargetTakesTheClickAndLabelsLetItThrough) {
    Buttons ui;
    auto below = ui.MakeButton({0, 0});
    // Made later, so it lies on top; at 100 by 50 it is wholly inside the button below, and
    // kCentre is over both.
    auto above = ui.MakeButton({0, 0}, {100, 50});
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });
    ui.Click(kCentre);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    above->GetComponent<Image>()->raycastTarget = false;
    ui.Click(kCentre);
    EXPECT_EQ(belowClicks, 1);
}

TEST(ScrollRect, DraggingScrollsTheContentAndCancelsTheClickOnAButtonInIt) {
    Buttons ui;
    auto view = ui.scene.Widget({400, 200});
    view->AddComponent<Image>();
    auto scroll = view->AddComponent<ScrollRect>();
    // Without a glide the content stays where the finger left it, so the positions below can be
    // checked exactly.
    scroll->inertia = false;
    auto content = ui.scene.Widget({1200, 200}, {400, 0}, view);  // its left edge on the view's
    scroll->content = RectTransform::Of(*content);
    auto button = ui.MakeButton({-500, 0}, {100, 100}, content);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    ui.Press(kCentre);
    ui.Move({kCentre.x - 100, kCentre.y});
    ui.Move({kCentre.x - 300, kCentre.y});
    ui.Release({kCentre.x - 300, kCentre.y});
    EXPECT_EQ(clicks, 0);
    // The finger went 300 to the left in two moves, and the content followed one for one: 400 -
    // 300 = 100.
    EXPECT_NEAR(content->transform().localPosition().x, 100, 1e-3f);

    ui.Press(kCentre);
    ui.Move({kCentre.x - 2000, kCentre.y});  // far past the end: held with no gap on the right
    ui.Release({kCentre.x - 2000, kCentre.y});
    // The drag asks for 100 - 2000 = -1900 and is held at -400, where the content's right edge
    // (-400 + 600) meets the view's at 200.
    EXPECT_NEAR(content->transform().localPosition().x, -400, 1e-3f);
    EXPECT_NEAR(content->transform().localPosition().y, 0, 1e-3f) << "a horizontal view only";
}

TEST(ScrollRect, InertiaGlidesOnAfterReleaseAndSlowsDown) {
    Buttons ui;
    auto view = ui.scene.Widget({400, 200});
    view->AddComponent<Image>();
    auto scroll = view->AddComponent<ScrollRect>();
    // The left edge starts on the view's (1800 - 2000 = -200), with 3600 of travel to the left, so
    // a drag of 40 and its glide stay far from the end.
    auto content = ui.scene.Widget({4000, 200}, {1800, 0}, view);
    scroll->content = RectTransform::Of(*content);
    ui.Press(kCentre);
    ui.Move({kCentre.x - 20, kCentre.y});
    ui.Move({kCentre.x - 40, kCentre.y});
    ui.Release({kCentre.x - 40, kCentre.y});
    // Read after the release frame; the next frame gets no input, so further movement is the
    // glide.
    const float released = content->transform().localPosition().x;
    const float speed = scroll->velocity().x;
    EXPECT_LT(speed, 0);
    ui.scene.engine.Frame(kFrame);
    EXPECT_LT(content->transform().localPosition().x, released);
    // The velocity is negative, to the left, so slowing down makes it greater.
    EXPECT_GT(scroll->velocity().x, speed) << "slower each frame";
}
