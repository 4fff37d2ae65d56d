// SliderTest.cpp: the slider's value, its limits, its listeners and pointer dragging.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/support/render_scene.h"

using namespace engine;
using slipway::testing::RenderScene;

// Drives a slider through SetValue and through touches, and checks the value, the listeners and
// the fill. SetValue limits and rounds the number before comparing it with the current value, and
// listeners hear only a real change. Touch input takes effect when a frame runs, so each touch is
// followed by Frame before the value is read.
TEST(Slider, ValuesAreClampedRoundedAndHeardOnlyWhenTheyChange) {
    RenderScene scene;
    auto slider = scene.Widget({400, 40})->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    const std::pair<float, float> cases[] = {{4.25f, 4.25f}, {4.25f, 4.25f}, {-3, 0}, {12, 10}};
    for (auto [set, want] : cases) {
        slider->SetValue(set);
        EXPECT_EQ(slider->value(), want);
    }
    EXPECT_EQ(heard, (std::vector<float>{4.25f, 0, 10}));

    slider->wholeNumbers = true;
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->value(), 7);
    // The silent setter does change the value, as the normalized 2 / 10 shows, but the last number
    // heard stays 7.
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard.back(), 7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
}

TEST(Slider, PressingAndDraggingSetTheValueFromThePointer) {
    RenderScene scene;
    scene.engine.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto body = scene.Widget({400, 40});
    body->AddComponent<Image>();
    auto slider = body->AddComponent<Slider>();
    auto fill = scene.Widget({0, 0}, {0, 0}, body);
    slider->fillRect = RectTransform::Of(*fill);
    scene.engine.Frame(1 / 60.0f);

    // The slider spans x 160 to 560, so 460 is 300 / 400 = 0.75 of the way.
    scene.engine.input().TouchBegan({360 + 100, 640});  // three quarters along
    scene.engine.Frame(1 / 60.0f);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.75f, 1e-4f);

    // x 100 lies outside the slider, yet the drag that began on it still counts and is limited to
    // the minimum.
    scene.engine.input().TouchMoved({100, 640});  // dragged past the left end
    scene.engine.Frame(1 / 60.0f);
    EXPECT_EQ(slider->value(), 0);
    scene.engine.input().TouchEnded({100, 640});
    scene.engine.Frame(1 / 60.0f);

    slider->interactable = false;
    scene.engine.input().TouchBegan({360 + 200, 640});
    scene.engine.Frame(1 / 60.0f);
    EXPECT_EQ(slider->value(), 0);
}
