// ScriptStart.h: where a recorded session of the game starts: a scene, and the level it plays or
// the size of the editor's new level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/replay/SceneScript.h"

namespace slipway {

/// The game's start step, the first of a recorded session: {"start": {"scene": "Game",
/// "level": 5}}, or in the editor on a new level {"start": {"scene": "Editor", "new": [7, 9]}}.
struct ScriptStart {
    std::string scene;
    int level = 1;  ///< the level number given to the game (1 when the step names none)
    /// the editor's new level (`edit --new WxH`), width and height, instead of `level`
    std::optional<std::pair<int32_t, int32_t>> newLevel;
};

/// A script file of the game: engine::ParseSceneScript with the game's start step, whose level
/// or new level's size is checked as the step is read.
std::vector<engine::ScriptStep> ParseGameScript(const std::string& text,
                                                const std::string& fileName);

/// The start that a start step read by ParseGameScript holds.
ScriptStart ReadScriptStart(const engine::ScriptStep& step);

/// The start step that writes `start`, as ParseGameScript reads it back.
engine::ScriptStep ScriptStartStep(const ScriptStart& start);

}  // namespace slipway
