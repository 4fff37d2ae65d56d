// GameHud.h: the game scene's canvas: level, clock and step labels, coin slots, buttons, result
// panel.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/UiKit.h"

namespace slipway {

class Generation;

struct GameHud {
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::SceneObject> coinHolder;  // 12 slots, each with a "Taken" first child
    engine::Ref<engine::SceneObject> stars;       // 3 star slots, each with a "Fill" first child
    engine::Ref<engine::SceneObject> winScreen;   // hidden result panel with "Results"
    engine::Ref<engine::Text> timeText, steps, levelLabel;
    engine::Ref<engine::Text> stepsTarget;  // "/ 7" beside the step count
    ui::ButtonParts undoButton, hintButton, pauseButton, replayButton, menuButton;  // bottom bar
    ui::ButtonParts playBtn, panelReplay, panelMenu;  // the result panel; playBtn: next level
    engine::Ref<engine::SceneObject> pausedBanner;
    engine::Ref<engine::SceneObject> deadEndNotice;  // "No way out from here: Undo or Replay"
    engine::Ref<engine::SceneObject> hintArrow;      // a world object, set by the scene
};

/// The number of coin slots: as many coins as a level may hold.
inline constexpr int kCoinSlots = 12;

GameHud BuildGameHud(engine::Engine& engine);
/// Binds the buttons to the board's controller and draws the help from its state.
void WireGameHud(const GameHud& hud, const engine::Ref<Generation>& gen);

}  // namespace slipway
