// MenuScene.cpp: the scene "Menu": the title and a scrolling grid of level buttons.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/LevelSelect.h"
#include "game/util/TimeUtility.h"
#include "scenes/DesignerData.h"
#include "scenes/Look.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::TextAlignment;

namespace {
constexpr engine::Vec2 kCell{116, 128};

Ref<engine::Button> MakeLevelButton(SceneObject& grid, const LevelButtonFace& level) {
    const ui::ButtonParts button =
        ui::MakeButton(grid, {.name = "Level" + std::to_string(level.number),
                              .caption = std::to_string(level.number),
                              .size = kCell,
                              .fill = level.locked ? look::kButton : look::kPanel,
                              .ink = level.locked ? look::kInkDim : look::kPanelInk});
    // The number sits high, the stars (or the lock) below it.
    button.caption->sceneObject().GetComponent<engine::RectTransform>()->SetCentered({kCell.x, 70},
                                                                                     {0, 14});
    const ui::RectOptions starsBox{.name = "Stars", .size = {kCell.x, 34}, .position = {0, -38}};
    if (level.locked) {
        ui::MakeText(*button.object, {.name = starsBox.name,
                                      .text = "locked",
                                      .size = starsBox.size,
                                      .position = starsBox.position,
                                      .fontSize = 20,
                                      .color = look::kInkDim});
    } else {
        Ref<SceneObject> row = ui::MakeRect(*button.object, starsBox);
        for (int i = 0; i < 3; ++i)
            ui::MakeText(*row, {.name = "Star",
                                .text = "\u2605",
                                .size = {30, 34},
                                .position = {(i - 1) * 28.0f, 0},
                                .fontSize = 26,
                                .color = i < level.stars ? look::kGold : look::kStarOff});
    }
    return button.button;
}
}  // namespace

void BuildMenuScene(engine::Engine& engine, const DesignerData& data) {
    BuildGameFlow(engine, data);
    engine.CreateObject("TimeUtility")->AddComponent<TimeUtility>();
    Ref<SceneObject> cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = look::kBackground;

    Ref<SceneObject> canvas = ui::MakeCanvas(engine, {.name = "MenuCanvas"});
    ui::MakeText(*canvas, {.name = "Title",
                           .text = "SLIPWAY",
                           .size = {640, 110},
                           .position = {0, 520},
                           .fontSize = 88,
                           .bold = true});
    ui::MakeText(*canvas, {.name = "Subtitle",
                           .text = "Slide wall to wall. Take a coin, then leave.",
                           .size = {660, 50},
                           .position = {0, 440},
                           .color = look::kInkDim});

    // A viewport that scrolls vertically over the grid of buttons.
    Ref<SceneObject> viewport =
        ui::MakeRect(*canvas, {.name = "Levels", .size = {660, 880}, .position = {0, -60}});
    Ref<SceneObject> content = ui::MakeRect(*viewport, {.name = "Grid", .size = {660, 880}});
    auto rect = content->GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    const int count = static_cast<int>(data.tiers.at(0)->mapLoaders.size());
    const int rows = (count + 4) / 5;
    rect->SetSize({660, std::max(880.0f, rows * (kCell.y + 18) + 20)});
    rect->SetAnchoredPosition({0, 0});
    auto grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kCell;
    grid->spacing = {14, 18};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = TextAlignment::UpperCenter;
    grid->paddingTop = 10;
    auto scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = rect;
    scroll->horizontal = false;
    scroll->vertical = true;
    // The viewport catches drags between the buttons too.
    viewport->AddComponent<engine::Image>()->color = {0, 0, 0, 0};

    auto select = canvas->AddComponent<LevelSelect>();
    select->grid = content;
    select->levelCount = count;
    select->makeButton = MakeLevelButton;
}

}  // namespace slipway
