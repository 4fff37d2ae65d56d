// GameShortcuts.h: keys for the game scene's buttons: Escape for the menu, H for a hint, Z or
// Backspace for undo, Return on the result panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace slipway {

/// Presses a button as a click would, so a key and the pointer always do the same thing.
class GameShortcuts : public engine::Component {
public:
    engine::Ref<engine::Button> menuButton;
    /// H asks for a hint; Z (Ctrl+Z too) or Backspace takes back the last slide.
    engine::Ref<engine::Button> hintButton, undoButton;
    /// The result panel and its buttons: Return takes the next level, or replays the last one.
    engine::Ref<engine::SceneObject> resultPanel;
    engine::Ref<engine::Button> nextButton, replayButton;

    void OnFrame() override;
};

}  // namespace slipway
