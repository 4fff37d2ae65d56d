// LevelSelect.h: the menu's grid of level buttons: number, lock and best stars of every level.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace slipway {

/// On start it reads the stored progress, makes one record per level (level 1 open, the rest
/// locked), opens every level whose predecessor is complete, and asks the scene for one button
/// per level. A button of an open level starts it in the scene "Game".
class LevelSelect : public engine::Component {
public:
    /// Where the buttons go (a grid layout).
    engine::Ref<engine::SceneObject> grid;
    /// How many levels the game has (tier 0).
    int levelCount = 0;
    /// Designer data: makes the button of level `number` (from 1) under `grid`.
    std::function<engine::Ref<engine::SceneObject>(engine::SceneObject& grid, int number, bool locked, int stars)>
        makeButton;

    void OnStart() override;
    /// Starts a level as its button does: the index to play, the number shown, the scene.
    void StartLevel(int number);
};

}  // namespace slipway
