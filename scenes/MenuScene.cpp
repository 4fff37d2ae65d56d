// MenuScene.cpp: the scene "Menu": the title, a sideways list of level cards, shop and settings.
#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/MenuGeneration.h"
#include "game/menu/MenuScrollInput.h"
#include "game/menu/OffscreenCards.h"
#include "game/util/TimeUtility.h"
#include "scenes/DailyCard.h"
#include "scenes/DesignerData.h"
#include "scenes/FadeOverlay.h"
#include "scenes/LevelButtonTemplate.h"
#include "scenes/Look.h"
#include "scenes/MenuKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;

namespace {
constexpr float kSpacing = 40;
constexpr float kMargin = 70;  // two whole columns fit the screen: 70 + 450 + 40 + 450 + 70
constexpr float kListHeight = 2 * kLevelCardSize.y + kSpacing;
constexpr float kListY = 10;

/// The list: a viewport the width of the screen, and the container of the cards inside it,
/// two rows high, filled column by column.
Ref<engine::RectTransform> MakeLevelList(SceneObject& canvas, int levels) {
    Ref<SceneObject> viewport = ui::MakeRect(
        canvas,
        {.name = "Levels", .size = {ui::kScreenReference.x, kListHeight}, .position = {0, kListY}});
    // The viewport catches drags between the cards too.
    auto catcher = viewport->AddComponent<engine::Image>();
    catcher->color = {0, 0, 0, 0};
    Ref<SceneObject> content = ui::MakeRect(*viewport, {.name = "Container"});
    auto rect = content->GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->pivot = {0, 0.5f};
    rect->pixelSnap = true;  // a scroll moves the cards by whole pixels, which the painter copies
    const int columns = (levels + 1) / 2;
    rect->SetSize({2 * kMargin + columns * kLevelCardSize.x + std::max(0, columns - 1) * kSpacing,
                   kListHeight});
    rect->SetAnchoredPosition({0, 0});
    auto grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kLevelCardSize;
    grid->spacing = {kSpacing, kSpacing};
    grid->constraint = engine::GridConstraint::FixedRowCount;
    grid->constraintCount = 2;
    grid->startAxis = engine::GridAxis::Vertical;
    grid->childAlignment = engine::TextAlignment::MiddleLeft;
    grid->paddingLeft = grid->paddingRight = kMargin;
    auto scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = rect;
    // Only the cards near the screen are walked and drawn: a long list costs what a short one does.
    viewport->AddComponent<OffscreenCards>()->content = rect;
    auto keys = viewport->AddComponent<MenuScrollInput>();
    keys->scroll = scroll;
    keys->column = kLevelCardSize.x + kSpacing;
    return rect;
}

/// The scroll indicator: a thumb on a track, 500 units from end to end.
Ref<SceneObject> MakeIndicator(SceneObject& canvas) {
    Ref<SceneObject> track = ui::MakeImage(canvas, {.name = "SliderTrack",
                                                    .size = {560, 14},
                                                    .position = {0, -700},
                                                    .color = look::kButton})
                                 .object;
    return ui::MakeImage(*track, {.name = "Slider", .size = {110, 14}, .color = look::kInk}).object;
}

void MakeSceneButton(SceneObject& canvas, const char* name, const char* caption, float x,
                     const char* scene) {
    const std::string target = scene;
    ui::ButtonParts button = ui::MakeButton(canvas, {.name = name,
                                                     .caption = caption,
                                                     .size = {290, 130},
                                                     .position = {x, -840},
                                                     .onClick = {}});
    // A scene that is not in the build yet fails in the listener, which the engine logs.
    Ref<SceneObject> object = button.object;
    button.button->onClick.AddPersistentListener(
        [object, target] { object->engine().LoadScene(target); });
}
}  // namespace

void BuildMenuScene(engine::Engine& engine, const DesignerData& data) {
    Ref<SceneObject> canvas =
        ui::MakeScreen(engine, data,
                       {.name = "MenuCanvas",
                        .title = "SLIPWAY",
                        .subtitle = "Choose a level",
                        .titleY = 835,
                        .titleFontSize = 132,
                        .subtitleY = 728,
                        .spoken = "Level menu. Tab moves through the levels "
                                  "open to play, then Shop, today's level and "
                                  "Settings; "
                                  "Return opens one."});
    engine.CreateObject("TimeUtility")->AddComponent<TimeUtility>();
    BuildFadeOverlay(engine);  // a level button fades

    const int levels = static_cast<int>(data.tiers.at(0)->mapLoaders.size());
    auto menu = canvas->AddComponent<MenuGeneration>();
    menu->levelsContainer = MakeLevelList(*canvas, levels);
    menu->levelPF = LevelButtonTemplate();
    menu->levelsCount = levels;
    menu->canvas = canvas;
    menu->Slider = MakeIndicator(*canvas);
    menu->PixColor = look::kWallPalette;
    menu->BackgroundColor = look::kRoad;

    MakeSceneButton(*canvas, "ShopButton", "Shop", -370, "Shop");
    MakeDailyCard(*canvas, data, {0, -840}, {420, 130});
    MakeSceneButton(*canvas, "SettingsButton", "Settings", 370, "Settings");
}

}  // namespace slipway
