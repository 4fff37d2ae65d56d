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

Ref<SceneObject> MakeLevelButton(SceneObject& grid, int number, bool locked, int stars) {
    const engine::Color fill = locked ? look::kButton : look::kPanel;
    const engine::Color ink = locked ? look::kInkDim : look::kPanelInk;
    Ref<engine::Button> button = ui::MakeButton(grid, "Level" + std::to_string(number), std::to_string(number),
                                                {kCell.x, kCell.y}, {0, 0}, fill, ink, {});
    SceneObject& face = button->sceneObject();
    face.Find("Caption")->GetComponent<engine::RectTransform>()->SetCentered({kCell.x, 70}, {0, 14});
    if (locked) {
        ui::MakeText(face, "Stars", "locked", {kCell.x, 34}, {0, -38}, 20, look::kInkDim);
    } else {
        Ref<SceneObject> row = ui::MakeRect(face, "Stars", {kCell.x, 34}, {0, -38});
        for (int i = 0; i < 3; ++i)
            ui::MakeText(*row, "Star", "\u2605", {30, 34}, {(i - 1) * 28.0f, 0}, 26,
                         i < stars ? look::kGold : look::kStarOff);
    }
    return face.self();
}
}  // namespace

void BuildMenuScene(engine::Engine& engine, const DesignerData& data) {
    BuildGameFlow(engine, data);
    engine.CreateObject("TimeUtility")->AddComponent<TimeUtility>();
    Ref<SceneObject> cameraObject = engine.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = look::kBackground;

    Ref<SceneObject> canvas = ui::MakeCanvas(engine, "MenuCanvas");
    ui::MakeText(*canvas, "Title", "SLIPWAY", {640, 110}, {0, 520}, 88, look::kInk, TextAlignment::MiddleCenter, true);
    ui::MakeText(*canvas, "Subtitle", "Slide wall to wall. Take a coin, then leave.", {660, 50}, {0, 440}, 28,
                 look::kInkDim);

    // A viewport that scrolls vertically over the grid of buttons.
    Ref<SceneObject> viewport = ui::MakeRect(*canvas, "Levels", {660, 880}, {0, -60});
    Ref<SceneObject> content = ui::MakeRect(*viewport, "Grid", {660, 880}, {0, 0});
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
