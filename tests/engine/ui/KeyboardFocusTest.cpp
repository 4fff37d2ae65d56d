// KeyboardFocusTest.cpp: Tab order, panels over buttons, scroll views, Return and the ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

namespace {
constexpr float kFrame = 1 / 60.0f;

// A scene with the event system and the keyboard focus on one object. Focused() and `clicks` both
// report buttons by name, so a test gives its buttons different names.
struct Keys {
    RenderScene scene;
    Ref<KeyboardFocus> focus;
    Keys() {
        auto events = scene.engine.CreateObject("EventSystem");
        events->AddComponent<EventSystem>();
        focus = events->AddComponent<KeyboardFocus>();
        scene.engine.Frame(kFrame);
    }
    Ref<Button> MakeButton(const std::string& name, Vec2 at, Ref<SceneObject> parent = {}) {
        auto o = scene.Widget({160, 90}, at, parent);
        o->name = name;
        o->AddComponent<Image>();
        auto button = o->AddComponent<Button>();
        // The listener holds `this`, so a Keys object must stay at its address while its buttons
        // can be clicked: don't copy or move it.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Shift goes down before the key, so that the frame sees both held. The releases come after
    // the frame, and a test that needs a later frame's result runs that frame itself.
    void Press(Key key, bool shift = false) {
        if (shift) scene.engine.input().PressKey(Key::Shift);
        scene.engine.input().PressKey(key);
        scene.engine.Frame(kFrame);
        scene.engine.input().ReleaseKey(key);
        if (shift) scene.engine.input().ReleaseKey(Key::Shift);
    }
    std::string Focused() const {
        // shown() is asked before focused() is followed, as there may be no button to name while
        // no focus is shown.
        return focus->shown() ? focus->focused()->sceneObject().name : "none";
    }
    /// Where the focus goes on each press of Tab (or Shift+Tab).
    std::vector<std::string> Tabs(int count, bool shift = false) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            Press(Key::Tab, shift);
            seen.push_back(Focused());
        }
        return seen;
    }
    std::vector<std::string> clicks;
};

using Names = std::vector<std::string>;
}  // namespace

TEST(KeyboardFocus, TabStepsThroughTheButtonsInLayoutOrderRoundTheEndsAndShiftTabGoesBack) {
    Keys ui;
    ui.MakeButton("A", {0, 300});
    ui.MakeButton("B", {0, 0});
    ui.MakeButton("C", {0, -300});
    ui.MakeButton("Off", {0, -450})->interactable = false;  // a locked button is passed by
    auto hidden = ui.MakeButton("Hidden", {200, 0});
    hidden->sceneObject().SetActive(false);
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(ui.Focused(), "none") << "no focus is shown before a Tab";
    EXPECT_EQ(ui.Tabs(4), (Names{"A", "B", "C", "A"}));
    // Goes on from A: back round the end to C, then to B, which Return clicks.
    EXPECT_EQ(ui.Tabs(2, true), (Names{"C", "B"}));
    ui.Press(Key::Return);
    EXPECT_EQ(ui.clicks, (Names{"B"}));
    // Two presses that fall in one frame (a quick double Tab) step twice.
    ui.scene.engine.input().PressKey(Key::Tab);
    ui.scene.engine.input().ReleaseKey(Key::Tab);
    // This Tab shares its frame with the one above: from B the first leads to C and the second to
    // A. Taken as one press, they would leave the focus on C.
    ui.Press(Key::Tab);
    EXPECT_EQ(ui.Focused(), "A");
}

TEST(KeyboardFocus, APanelOverTheScreenLeavesOnlyItsOwnButtonsAndTakesTheFocusWhenItOpens) {
    Keys ui;
    ui.MakeButton("Under", {0, 300});
    ui.MakeButton("Also", {0, -300});
    // Made after the two buttons and as large as the screen, so it lies over both, while its own
    // buttons are its children and lie on top of it.
    auto veil = ui.scene.Widget({720, 1280});
    veil->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    ui.MakeButton("Cancel", {-150, 0}, veil);
    ui.MakeButton("Clear", {150, 0}, veil);
    veil->SetActive(false);
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(ui.Tabs(1), (Names{"Under"}));
    veil->SetActive(true);  // as a question opens over the screen
    // No key is pressed here; the frame alone moves the focus from Under to the panel.
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(ui.Focused(), "Cancel") << "the covered button gives the focus to the panel";
    EXPECT_EQ(ui.Tabs(2), (Names{"Clear", "Cancel"}));
}

TEST(KeyboardFocus, ASwitchThatShowsItsOtherFaceKeepsTheFocusInItsPlace) {
    Keys ui;
    ui.MakeButton("First", {0, 300});
    auto on = ui.MakeButton("On", {0, 0});
    auto off = ui.MakeButton("Off", {0, 0});
    off->sceneObject().SetActive(false);
    on->onClick.AddListener([on, off] {
        on->sceneObject().SetActive(false);
        off->sceneObject().SetActive(true);
    });
    ui.scene.engine.Frame(kFrame);
    ui.Tabs(2);
    ASSERT_EQ(ui.Focused(), "On");
    ui.Press(Key::Return);
    // The click swaps the two faces during the Return frame; this further frame lets the focus
    // move from the hidden button to the one in its place.
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(ui.Focused(), "Off");
}

TEST(KeyboardFocus, TheFirstTabStartsInSightAndAButtonOutOfSightIsScrolledIntoIt) {
    Keys ui;
    auto view = ui.scene.Widget({720, 300});
    view->AddComponent<Image>()->color = {0, 0, 0, 0};
    // The left edge starts on the view's (840 - 1200 = -360), which puts the middle of card i at
    // screen x 100 + 200 * i.
    auto content = ui.scene.Widget({2400, 300}, {840, 0}, view);
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 12; ++i)
        ui.MakeButton("Card" + std::to_string(i), {-1100 + i * 200.0f, 0}, content);
    ui.MakeButton("Below", {0, -500});
    ui.scene.engine.Frame(kFrame);
    // Card i now has its middle at -900 + 200 * i: Card4 spans -180 to -20, just out of sight, and
    // Card5 spans 20 to 180.
    scroll->ScrollBy({-1000, 0});  // cards 5 to 8 in sight
    ui.scene.engine.Frame(kFrame);
    const std::string first = ui.Tabs(1).front();
    EXPECT_EQ(first, "Card5") << "the first card in sight, not the first of the list";
    // Five steps on from Card5. Without scrolling, Card10 would span 1020 to 1180, beyond the
    // right edge at 720.
    ui.Tabs(5);
    ASSERT_EQ(ui.Focused(), "Card10");
    const Rect card = ui.focus->focused()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(card.x, 0);
    EXPECT_LE(card.x + card.w, 720) << "the view scrolled the focused card into sight";
    EXPECT_EQ(ui.Tabs(2), (Names{"Card11", "Below"}));
    // With a focus already shown, Tab follows the order even to a card out of sight; starting in
    // sight is for the first Tab.
    ui.Tabs(1);
    EXPECT_EQ(ui.Focused(), "Card0") << "round the end into the list's first card";
}

TEST(KeyboardFocus, TheRingIsDrawnAroundTheFocusUntilThePointerIsPressed) {
    Keys ui;
    ui.MakeButton("A", {0, 0});
    ui.scene.engine.Frame(kFrame);
    // Builds the draw list afresh at each call, so the count of outlined ops is that of the
    // present state.
    auto rings = [&] {
        int count = 0;
        for (const DrawOp& op : BuildFrameDrawList(ui.scene.engine).ops) count += op.outline > 0;
        return count;
    };
    // Nothing else in the scene draws an outline, so the counts below are the ring's alone.
    EXPECT_EQ(rings(), 0);
    ui.Tabs(1);
    EXPECT_EQ(rings(), 2) << "a bright band between two dark edges";
    ui.scene.Draw();
    // The band: just outside the button's edge (its right side at x = 440).
    EXPECT_TRUE(slipway::testing::Near(ui.scene.PixelAt(440 + 3 + 2.5f, 640), ui.focus->ringColor));
    // Well away from the button, so it is the press itself and not a click on the button that
    // hides the ring.
    ui.scene.engine.input().TouchBegan({100, 100});
    ui.scene.engine.Frame(kFrame);
    EXPECT_EQ(rings(), 0);
    EXPECT_EQ(ui.Focused(), "none");
}
