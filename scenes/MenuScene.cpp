// MenuScene.cpp: the scene "Menu": the title, a sideways list of level cards, shop and settings.
#include "engine/core/Engine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/MenuGeneration.h"
#include "game/menu/MenuScrollInput.h"
#include "game/menu/OffscreenCards.h"
#include "game/util/TimeUtility.h"
#include "scenes/DesignerData.h"
#include "scenes/FadeOverlay.h"
#include "scenes/LevelButtonTemplate.h"
#include "scenes/Look.h"
#include "scenes/MainCamera.h"
#include "scenes/ScreenAdaptation.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;

namespace {
// The menu is laid out on a 1080 x 1920 canvas: its width sets the cards' size (450 x 635).
constexpr engine::Vec2 kReference{1080, 1920};
constexpr engine::Vec2 kCell{450, 635};
constexpr float kSpacing = 40;
constexpr float kMargin = 70;  // two whole columns fit the screen: 70 + 450 + 40 + 450 + 70
constexpr float kListHeight = 2 * kCell.y + kSpacing;
constexpr float kListY = 10;

/// The list: a viewport the width of the screen, and the container of the cards inside it,
/// two rows high, filled column by column.
Ref<engine::RectTransform> MakeLevelList(SceneObject& canvas, int levels) {
    Ref<SceneObject> viewport = ui::MakeRect(
        canvas, {.name = "Levels", .size = {kReference.x, kListHeight}, .position = {0, kListY}});
    // The viewport catches drags between the cards too.
    auto catcher = viewport->AddComponent<engine::Image>();
    catcher->color = {0, 0, 0, 0};
    Ref<SceneObject> content = ui::MakeRect(*viewport, {.name = "Container"});
    auto rect = content->GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->pivot = {0, 0.5f};
    const int columns = (levels + 1) / 2;
    rect->SetSize(
        {2 * kMargin + columns * kCell.x + std::max(0, columns - 1) * kSpacing, kListHeight});
    rect->SetAnchoredPosition({0, 0});
    auto grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCell;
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
    keys->column = kCell.x + kSpacing;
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
                                                     .size = {420, 130},
                                                     .position = {x, -840},
                                                     .onClick = {}});
    // A scene that is not in the build yet fails in the listener, which the engine logs.
    Ref<SceneObject> object = button.object;
    button.button->onClick.AddPersistentListener(
        [object, target] { object->engine().LoadScene(target); });
}
}  // namespace

void BuildMenuScene(engine::Engine& engine, const DesignerData& data) {
    BuildGameFlow(engine, data);
    engine.CreateObject("TimeUtility")->AddComponent<TimeUtility>();
    BuildFadeOverlay(engine);  // a level button fades
    Ref<engine::Camera> camera = MakeMainCamera(engine);

    Ref<SceneObject> canvas =
        ui::MakeCanvas(engine, {.name = "MenuCanvas", .referenceResolution = kReference});
    AdaptTo(*canvas, camera);
    ui::MakeText(*canvas, {.name = "Title",
                           .text = "SLIPWAY",
                           .size = {1000, 150},
                           .position = {0, 835},
                           .fontSize = 132,
                           .bold = true});
    ui::MakeText(*canvas, {.name = "Subtitle",
                           .text = "Choose a level",
                           .size = {1000, 70},
                           .position = {0, 728},
                           .fontSize = 44,
                           .color = look::kInkDim});

    const int levels = static_cast<int>(data.tiers.at(0)->mapLoaders.size());
    auto menu = canvas->AddComponent<MenuGeneration>();
    menu->levelsContainer = MakeLevelList(*canvas, levels);
    menu->levelPF = LevelButtonTemplate();
    menu->levelsCount = levels;
    menu->canvas = canvas;
    menu->Slider = MakeIndicator(*canvas);
    menu->PixColor = look::kWallPalette;
    menu->BackgroundColor = look::kRoad;

    MakeSceneButton(*canvas, "ShopButton", "Shop", -235, "Shop");
    MakeSceneButton(*canvas, "SettingsButton", "Settings", 235, "Settings");
}

}  // namespace slipway
