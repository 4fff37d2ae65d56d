// GameHud.cpp: laying out the game scene's canvas (720 x 1280 reference, origin at the centre).
#include "scenes/GameHud.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameShortcuts.h"
#include "game/gameplay/Generation.h"
#include "game/gameplay/LvlTextInGame.h"
#include "game/gameplay/PlayHelp.h"
#include "game/menu/NextLevelButtonController.h"
#include "scenes/Look.h"
#include "scenes/UiKit.h"

namespace slipway {

using engine::Ref;
using engine::SceneObject;
using engine::TextAlignment;

constexpr engine::SpriteShape kCircle = engine::SpriteShape::Circle;
static_assert(kCoinSlots >= kMaxLevelCoins, "a coin slot for every coin a level may hold");

namespace {
Ref<SceneObject> MakeCoinSlots(SceneObject& canvas) {
    Ref<SceneObject> holder = ui::MakeRect(
        canvas, {.name = "CoinHolder", .size = {kCoinSlots * 46.0f, 46}, .position = {0, 345}});
    // Only the slots of the level's coins are shown, centred.
    auto row = holder->AddComponent<engine::GridLayoutGroup>();
    row->cellSize = {34, 34};
    row->spacing = {12, 0};
    row->constraint = engine::GridConstraint::FixedRowCount;
    row->constraintCount = 1;
    row->childAlignment = TextAlignment::MiddleCenter;
    for (int i = 0; i < kCoinSlots; ++i) {
        // An empty socket; the first child, shown when the coin is taken, is a coin drawn over
        // it with a rim, so a taken slot reads at a glance.
        const ui::ImageParts slot = ui::MakeImage(
            *holder, {.name = "Slot", .size = {34, 34}, .color = look::kSocket, .shape = kCircle});
        const ui::ImageParts taken = ui::MakeImage(*slot.object, {.name = "Taken",
                                                                  .size = {34, 34},
                                                                  .color = look::kGoldRim,
                                                                  .shape = kCircle,
                                                                  .active = false});
        ui::MakeImage(*taken.object,
                      {.name = "Face", .size = {26, 26}, .color = look::kGold, .shape = kCircle});
        slot.object->SetActive(false);
    }
    return holder;
}

Ref<SceneObject> MakeStars(SceneObject& card) {
    Ref<SceneObject> stars =
        ui::MakeRect(card, {.name = "Stars", .size = {360, 110}, .position = {0, 150}});
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 112.0f, y = i == 1 ? 14.0f : 0.0f;
        const ui::TextParts slot = ui::MakeText(*stars, {.name = "Star",
                                                         .text = look::StarSlot(),
                                                         .size = {110, 110},
                                                         .position = {x, y},
                                                         .fontSize = 96,
                                                         .color = look::kStarOff});
        ui::MakeText(*slot.object, {.name = "Fill",
                                    .text = look::kStar,
                                    .size = {110, 110},
                                    .fontSize = 96,
                                    .color = look::kStarOn});
    }
    return stars;
}

/// A counter of the top bar: a small dim caption over a large value.
struct CounterOptions {
    std::string captionName{};
    std::string caption{};
    std::string name{};
    std::string value{};
    float x = 0;
    float width = 200;
};

constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
constexpr float kStepsColumn = 230;  // the middle of the step count's column
// The top bar reaches down to just under the labels, the bottom bar up to just over the buttons.
constexpr float kTopBarBottom = 470;
constexpr float kBottomBarTop = -458;

// A flat strip across the canvas from `bottom` to `top`, that lets pointers through.
void MakeBar(SceneObject& canvas, const std::string& name, float bottom, float top) {
    const ui::ImageParts bar = ui::MakeImage(canvas, {.name = name,
                                                      .size = {kCanvasWidth, top - bottom},
                                                      .position = {0, (top + bottom) / 2},
                                                      .color = look::kBackground,
                                                      .shape = engine::SpriteShape::Square});
    bar.image->raycastTarget = false;
}

/// A hidden line of bold text on a plate, under the board.
struct NoticeOptions {
    std::string name{};
    std::string text{};
    float width = 0, height = 0;
    int fontSize = 28;
    engine::Color plate = look::kBackground;
};

Ref<SceneObject> MakeNotice(SceneObject& canvas, const NoticeOptions& options) {
    Ref<SceneObject> notice = ui::MakeImage(canvas, {.name = options.name,
                                                     .size = {options.width, options.height},
                                                     .position = {0, -400},
                                                     .color = options.plate,
                                                     .active = false})
                                  .object;
    ui::MakeText(*notice, {.name = "Caption",
                           .text = options.text,
                           .size = {options.width - 20, options.height},
                           .fontSize = options.fontSize,
                           .bold = true});
    return notice;
}

Ref<engine::Text> MakeCounter(SceneObject& canvas, const CounterOptions& options) {
    ui::MakeText(canvas, {.name = options.captionName,
                          .text = options.caption,
                          .size = {200, 30},
                          .position = {options.x, 565},
                          .fontSize = 22,
                          .color = look::kInkDim,
                          .bold = true});
    return ui::MakeText(canvas, {.name = options.name,
                                 .text = options.value,
                                 .size = {options.width, 70},
                                 .position = {options.x, 515},
                                 .fontSize = 56,
                                 .bold = true})
        .text;
}
}  // namespace

GameHud BuildGameHud(engine::Engine& engine) {
    GameHud hud;
    hud.canvas = ui::MakeCanvas(engine, {.name = "GameCanvas"});
    SceneObject& canvas = *hud.canvas;

    // Top bar: level, clock, steps.
    // The bars are drawn first, in the background's colour: the runway of an open exit runs
    // under them, so their labels and buttons stay readable.
    MakeBar(canvas, "TopBar", kTopBarBottom, kCanvasHeight / 2);
    MakeBar(canvas, "BottomBar", -kCanvasHeight / 2, kBottomBarTop);
    hud.levelLabel = MakeCounter(canvas, {.captionName = "LevelCaption",
                                          .caption = "LEVEL",
                                          .name = "LevelLabel",
                                          .value = "1",
                                          .x = -230});
    hud.levelLabel->sceneObject().AddComponent<LvlTextInGame>();
    hud.timeText = MakeCounter(canvas, {.captionName = "TimeCaption",
                                        .caption = "TIME",
                                        .name = "TimeText",
                                        .value = "00.00",
                                        .x = 0,
                                        .width = 220});
    hud.steps = MakeCounter(canvas, {.captionName = "StepsCaption",
                                     .caption = "STEPS",
                                     .name = "Steps",
                                     .value = "0",
                                     .x = kStepsColumn});
    // The level's 3-star target beside the count, smaller, on the count's baseline.
    hud.stepsTarget = ui::MakeText(canvas, {.name = "StepsTarget",
                                            .size = {96, 50},
                                            .position = {kStepsColumn + 46, 505},
                                            .fontSize = 34,
                                            .color = look::kInkDim,
                                            .alignment = TextAlignment::MiddleLeft,
                                            .bold = true})
                          .text;
    hud.coinHolder = MakeCoinSlots(canvas);

    // Bottom bar: the help first, then the level's own buttons.
    struct BarButton {
        const char* name;
        const char* caption;
        ui::ButtonParts GameHud::*parts;
    };
    const BarButton bar[] = {{"UndoButton", "Undo", &GameHud::undoButton},
                             {"HintButton", "Hint", &GameHud::hintButton},
                             {"PauseButton", "Pause", &GameHud::pauseButton},
                             {"ReplayButton", "Replay", &GameHud::replayButton},
                             {"MenuButton", "Menu", &GameHud::menuButton}};
    // Within 310 of the middle, as all of the bottom bar: a phone taller than 9:16 shows less
    // of the canvas's width.
    constexpr float kBarButtonWidth = 114, kBarButtonGap = 9;
    for (size_t i = 0; i < std::size(bar); ++i) {
        const float x = (static_cast<float>(i) - 2) * (kBarButtonWidth + kBarButtonGap);
        hud.*bar[i].parts = ui::MakeButton(canvas, {.name = bar[i].name,
                                                    .caption = bar[i].caption,
                                                    .size = {kBarButtonWidth, 84},
                                                    .position = {x, -520}});
        (hud.*bar[i].parts).caption->fontSize = 22;  // "Resume" fits inside the high-contrast edge
    }
    // The banner and the notice sit on plates of their own, over a runway leaving through the
    // bottom.
    hud.pausedBanner = MakeNotice(canvas, {.name = "Paused",
                                           .text = "Paused",
                                           .width = 260,
                                           .height = 76,
                                           .fontSize = 44,
                                           .plate = look::kBackground});
    hud.deadEndNotice = MakeNotice(canvas, {.name = "DeadEnd",
                                            .text = "No way out from here: Undo or Replay",
                                            .width = 600,
                                            .height = 70,
                                            .fontSize = 24,
                                            .plate = look::kDeadly});

    // The result panel, hidden until the level is won.
    hud.winScreen = ui::MakeImage(canvas, {.name = "WinScreen",
                                           .color = look::kDim,
                                           .shape = engine::SpriteShape::Square})
                        .object;
    // The dimming covers the whole screen, whatever its shape (a phone's is taller than 9:16).
    hud.winScreen->GetComponent<engine::RectTransform>()->Stretch();
    Ref<SceneObject> card =
        ui::MakeImage(*hud.winScreen, {.name = "Card", .size = {600, 720}, .position = {0, 20}})
            .object;
    ui::MakeText(*card, {.name = "Title",
                         .text = "Level complete",
                         .size = {560, 70},
                         .position = {0, 280},
                         .fontSize = 48,
                         .color = look::kPanelInk,
                         .bold = true});
    hud.stars = MakeStars(*card);
    Ref<SceneObject> results =
        ui::MakeRect(*hud.winScreen, {.name = "Results", .size = {560, 200}, .position = {0, 20}});
    ui::MakeText(*results, {.name = "TimeNdSteps",
                            .size = {540, 100},
                            .position = {0, 40},
                            .fontSize = 32,
                            .color = look::kPanelInk});
    // How the moves compare with the level's best road; written when the panel opens.
    ui::MakeText(*results, {.name = "BestSteps",
                            .size = {560, 40},
                            .position = {0, -35},
                            .fontSize = 24,
                            .color = look::kPanelInk,
                            .bold = true});
    ui::MakeText(*results, {.name = "Score",
                            .size = {120, 50},
                            .position = {0, -85},
                            .fontSize = 30,
                            .color = look::kPanelInkDim,
                            .bold = true});
    hud.playBtn = ui::MakeButton(*card, {.name = "PlayBtn",
                                         .caption = "Next level",
                                         .size = {400, 90},
                                         .position = {0, -170},
                                         .fill = look::kAccent,
                                         .ink = look::kPanel});
    hud.panelReplay = ui::MakeButton(
        *card,
        {.name = "Replay", .caption = "Replay", .size = {190, 76}, .position = {-105, -285}});
    hud.panelMenu = ui::MakeButton(
        *card, {.name = "Menu", .caption = "Menu", .size = {190, 76}, .position = {105, -285}});
    hud.winScreen->SetActive(false);
    return hud;
}

void WireGameHud(const GameHud& hud, const Ref<Generation>& gen) {
    auto replay = [gen] { gen->NextLvl(); };
    auto menu = [gen] { gen->LoadMenu(); };
    hud.replayButton.button->onClick.AddPersistentListener(replay);
    hud.panelReplay.button->onClick.AddPersistentListener(replay);
    hud.menuButton.button->onClick.AddPersistentListener(menu);
    hud.panelMenu.button->onClick.AddPersistentListener(menu);
    // The next-level button's one listener is added at its start; nothing else may be bound.
    Ref<engine::Button> next = hud.playBtn.button;
    hud.playBtn.object->AddComponent<NextLevelButtonController>();
    auto keys = hud.canvas->AddComponent<GameShortcuts>();
    keys->menuButton = hud.menuButton.button;
    keys->hintButton = hud.hintButton.button;
    keys->undoButton = hud.undoButton.button;
    keys->resultPanel = hud.winScreen;
    keys->nextButton = next;
    keys->replayButton = hud.panelReplay.button;

    // After the play loop and the keys in each frame, so it draws what they just did.
    auto help = hud.canvas->AddComponent<PlayHelp>();
    help->gen = gen;
    help->hintArrow = hud.hintArrow;
    help->deadEndNotice = hud.deadEndNotice;
    help->pausedBanner = hud.pausedBanner;
    help->pauseCaption = hud.pauseButton.caption;
    help->steps = hud.steps;
    help->stepsTarget = hud.stepsTarget;
    help->stepsColumn = kStepsColumn;
    help->undoButton = hud.undoButton.button;
    help->hintButton = hud.hintButton.button;
    help->fadedCaptionAlpha = look::FadedInkAlpha();
    Ref<PlayHelp> helper = help;
    hud.pauseButton.button->onClick.AddPersistentListener([helper] { helper->TogglePause(); });
    hud.undoButton.button->onClick.AddPersistentListener([helper] { helper->TakeBack(); });
    hud.hintButton.button->onClick.AddPersistentListener([helper] { helper->AskHint(); });
}

}  // namespace slipway
