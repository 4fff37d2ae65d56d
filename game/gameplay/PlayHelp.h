// PlayHelp.h: the player's help on the board, drawn from its state: the hint arrow, the dead-end
// notice, undo, the pause, the step target.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/BoardState.h"

namespace slipway {

class Generation;

/// Draws what the HUD shows of the board's state every frame, after the play loop has run, and
/// does what the HUD's help buttons ask (the keys press those buttons).
class PlayHelp : public engine::Component {
public:
    engine::Ref<Generation> gen;
    /// A world object pointing right when not turned; laid beside the ball towards the hint.
    engine::Ref<engine::SceneObject> hintArrow;
    engine::Ref<engine::SceneObject> deadEndNotice, pausedBanner;
    engine::Ref<engine::Text> pauseCaption;
    /// The step count and the label beside it that shows "/ " and the level's 3-star target.
    engine::Ref<engine::Text> steps, stepsTarget;
    float stepsColumn = 0;  ///< the middle of the step count's column, reference pixels
    engine::Ref<engine::Button> undoButton, hintButton;
    float fadedCaptionAlpha = 0.45f;  ///< the caption of a help button that cannot be used now

    /// The Hint button (and H): the arrow shows the hint until the ball leaves its cell.
    void AskHint();
    /// The Undo button (and Z, Backspace): takes back the last slide.
    void TakeBack();
    /// The Pause button: pauses, or resumes a paused board; nothing once the level is over.
    void TogglePause();

    void OnFrame() override;

private:
    void DrawArrow(bool resting);
    void DrawTarget();

    std::optional<BoardState> hintAt_;  // the state the hint was asked in
    int32_t targetShown_ = -1;          // the target the step labels are laid out for
};

}  // namespace slipway
