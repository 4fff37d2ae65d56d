// GameShortcuts.cpp: Escape, H, Z, Backspace and Return on the game scene.
#include "game/gameplay/GameShortcuts.h"

#include "engine/core/Engine.h"

namespace slipway {

// Turns key presses into button clicks by invoking onClick directly. The tests form one chain, so
// at most one button is pressed per frame, Escape first. Return counts only while the result panel
// is showing, and replays when the next button is hidden.
void GameShortcuts::OnFrame() {
    const engine::Input& input = engine().input();
    if (input.GetKeyDown(engine::Key::Escape)) {
        menuButton->onClick.Invoke();
    } else if (input.GetKeyDown(engine::Key::H)) {
        hintButton->onClick.Invoke();
    } else if (input.GetKeyDown(engine::Key::Z) || input.GetKeyDown(engine::Key::Backspace)) {
        undoButton->onClick.Invoke();
    } else if (input.GetKeyDown(engine::Key::Return) && resultPanel->activeInHierarchy()) {
        const bool next = nextButton->sceneObject().activeInHierarchy();
        (next ? nextButton : replayButton)->onClick.Invoke();
    }
}

}  // namespace slipway
