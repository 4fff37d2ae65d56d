// LevelSelect.h: the menu's grid of level buttons: number, lock and best stars of every level.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace slipway {

/// What the button of one level shows.
struct LevelButtonFace {
    int number = 1;  // from 1
    bool locked = true;
    int stars = 0;  // best stars, 0..3
};

/// On start it reads the stored progress, makes one record per level (level 1 open, the rest
/// locked), opens every level whose predecessor is complete, and asks the scene for one button
/// per level. A button of an open level starts it in the scene "Game".
class LevelSelect : public engine::Component {
public:
    /// Where the buttons go (a grid layout).
    engine::Ref<engine::SceneObject> grid;
    /// How many levels the game has (tier 0).
    int levelCount = 0;
    /// Designer data: makes the button of one level under `grid`.
    std::function<engine::Ref<engine::Button>(engine::SceneObject& grid,
                                              const LevelButtonFace& face)>
        makeButton;

    void OnStart() override;
    /// Starts a level as its button does: the index to play, the number shown, the scene.
    void StartLevel(int number);
};

}  // namespace slipway
