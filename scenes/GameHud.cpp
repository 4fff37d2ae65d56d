// GameHud.cpp: laying out the game scene's canvas (720 x 1280 reference, origin at the centre).
#include "scenes/GameHud.h"

#include "engine/ui/GridLayoutGroup.h"
#include "game/core/BetweenScenes.h"
#include "game/core/GameControllerv2.h"
#include "game/gameplay/GameShortcuts.h"
#include "game/gameplay/Generation.h"
#include "game/gameplay/LvlTextInGame.h"
#include "scenes/Look.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::TextAlignment;

namespace {
constexpr const char* kStar = "\u2605";

Ref<SceneObject> MakeCoinSlots(SceneObject& canvas) {
    Ref<SceneObject> holder = ui::MakeRect(canvas, "CoinHolder", {kCoinSlots * 46.0f, 46}, {0, 345});
    // Only the slots of the level's coins are shown, centred.
    auto row = holder->AddComponent<engine::GridLayoutGroup>();
    row->cellSize = {34, 34};
    row->spacing = {12, 0};
    row->constraint = engine::GridConstraint::FixedRowCount;
    row->constraintCount = 1;
    row->childAlignment = TextAlignment::MiddleCenter;
    for (int i = 0; i < kCoinSlots; ++i) {
        Ref<engine::Image> slot = ui::MakeImage(*holder, "Slot", {34, 34}, {0, 0}, look::kInkDim,
                                                engine::SpriteShape::Circle);
        ui::MakeImage(slot->sceneObject(), "Taken", {28, 28}, {0, 0}, look::kGold, engine::SpriteShape::Circle)
            ->sceneObject()
            .SetActive(false);
        ui::MakeImage(slot->sceneObject(), "Hole", {26, 26}, {0, 0}, look::kBackground, engine::SpriteShape::Circle);
        slot->sceneObject().SetActive(false);
    }
    return holder;
}

Ref<SceneObject> MakeStars(SceneObject& card) {
    Ref<SceneObject> stars = ui::MakeRect(card, "Stars", {360, 110}, {0, 150});
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 112.0f, y = i == 1 ? 14.0f : 0.0f;
        Ref<engine::Text> slot = ui::MakeText(*stars, "Star", kStar, {110, 110}, {x, y}, 96, look::kStarOff);
        ui::MakeText(slot->sceneObject(), "Fill", kStar, {110, 110}, {0, 0}, 96, look::kGold);
    }
    return stars;
}
}  // namespace

GameHud BuildGameHud(engine::Engine& engine) {
    GameHud hud;
    hud.canvas = ui::MakeCanvas(engine, "GameCanvas");
    SceneObject& canvas = *hud.canvas;

    // Top bar: level, clock, steps.
    ui::MakeText(canvas, "LevelCaption", "LEVEL", {200, 30}, {-230, 565}, 22, look::kInkDim, TextAlignment::MiddleCenter, true);
    hud.levelLabel = ui::MakeText(canvas, "LevelLabel", "1", {200, 70}, {-230, 515}, 56, look::kInk,
                                  TextAlignment::MiddleCenter, true);
    hud.levelLabel->sceneObject().AddComponent<LvlTextInGame>();
    ui::MakeText(canvas, "TimeCaption", "TIME", {200, 30}, {0, 565}, 22, look::kInkDim, TextAlignment::MiddleCenter, true);
    hud.timeText = ui::MakeText(canvas, "TimeText", "00.00", {220, 70}, {0, 515}, 56, look::kInk,
                                TextAlignment::MiddleCenter, true);
    ui::MakeText(canvas, "StepsCaption", "STEPS", {200, 30}, {230, 565}, 22, look::kInkDim, TextAlignment::MiddleCenter, true);
    hud.steps = ui::MakeText(canvas, "Steps", "0", {200, 70}, {230, 515}, 56, look::kInk, TextAlignment::MiddleCenter, true);
    hud.coinHolder = MakeCoinSlots(canvas);

    // Bottom bar.
    hud.pauseButton = ui::MakeButton(canvas, "PauseButton", "Pause", {190, 84}, {-220, -520}, look::kButton, look::kInk, {});
    hud.replayButton = ui::MakeButton(canvas, "ReplayButton", "Replay", {190, 84}, {0, -520}, look::kButton, look::kInk, {});
    hud.menuButton = ui::MakeButton(canvas, "MenuButton", "Menu", {190, 84}, {220, -520}, look::kButton, look::kInk, {});
    hud.pausedBanner = ui::MakeText(canvas, "Paused", "Paused", {400, 80}, {0, -400}, 44, look::kInk,
                                    TextAlignment::MiddleCenter, true)
                           ->sceneObject()
                           .self();
    hud.pausedBanner->SetActive(false);

    // The result panel, hidden until the level is won.
    Ref<engine::Image> dim = ui::MakeImage(canvas, "WinScreen", {720, 1280}, {0, 0}, look::kDim, engine::SpriteShape::Square);
    hud.winScreen = dim->sceneObject().self();
    Ref<SceneObject> card = ui::MakeImage(*hud.winScreen, "Card", {600, 720}, {0, 20}, look::kPanel)->sceneObject().self();
    ui::MakeText(*card, "Title", "Level complete", {560, 70}, {0, 280}, 48, look::kPanelInk, TextAlignment::MiddleCenter, true);
    hud.stars = MakeStars(*card);
    Ref<SceneObject> results = ui::MakeRect(*hud.winScreen, "Results", {560, 200}, {0, 20});
    ui::MakeText(*results, "TimeNdSteps", "", {540, 110}, {0, 10}, 32, look::kPanelInk);
    ui::MakeText(*results, "Score", "", {120, 50}, {0, -70}, 30, look::kInkDim, TextAlignment::MiddleCenter, true);
    hud.playBtn = ui::MakeButton(*card, "PlayBtn", "Next level", {400, 90}, {0, -170}, look::kAccent, look::kPanel, {})
                      ->sceneObject()
                      .self();
    hud.panelReplay = ui::MakeButton(*card, "Replay", "Replay", {190, 76}, {-105, -285}, look::kButton, look::kInk, {});
    hud.panelMenu = ui::MakeButton(*card, "Menu", "Menu", {190, 76}, {105, -285}, look::kButton, look::kInk, {});
    hud.winScreen->SetActive(false);
    return hud;
}

void WireGameHud(const GameHud& hud, const Ref<Generation>& gen) {
    Ref<engine::Text> pauseCaption = hud.pauseButton->sceneObject().Find("Caption")->GetComponent<engine::Text>();
    Ref<SceneObject> banner = hud.pausedBanner;
    hud.pauseButton->onClick.AddPersistentListener([gen, pauseCaption, banner] {
        if (gen->canPlay) {
            gen->StopGame();
            pauseCaption->text = "Resume";
            banner->SetActive(true);
        } else if (!banner->activeSelf()) {
            return;  // the level is over: nothing to resume
        } else {
            gen->ContinueGame();
            pauseCaption->text = "Pause";
            banner->SetActive(false);
        }
    });
    auto replay = [gen] { gen->engine().LoadScene("Game"); };
    auto menu = [gen] { gen->LoadMenu(); };
    hud.replayButton->onClick.AddPersistentListener(replay);
    hud.panelReplay->onClick.AddPersistentListener(replay);
    hud.menuButton->onClick.AddPersistentListener(menu);
    hud.panelMenu->onClick.AddPersistentListener(menu);
    auto next = hud.playBtn->GetComponent<engine::Button>();
    next->onClick.AddPersistentListener([] {
        BetweenScenes::indexer(BetweenScenes::indexer() + 1);
        GameControllerv2::Instance->LoadLevelNext();
    });
    auto keys = hud.canvas->AddComponent<GameShortcuts>();
    keys->menuButton = hud.menuButton;
    keys->resultPanel = hud.winScreen;
    keys->nextButton = next;
    keys->replayButton = hud.panelReplay;
}

}  // namespace slipway
