// GameControllerv2.h: the persistent holder of the level to play and the progress records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/level/CodedResults.h"
#include "game/level/LevelsDB.h"

namespace slipway {

/// The tier that holds the one level played from a code (a shared level, the day's level).
constexpr int32_t kCodedTier = 1;

class GameControllerv2 : public engine::Component {
public:
    /// The live instance; the first one created keeps the post for the whole run.
    static engine::EngineInstance<GameControllerv2> Instance;

    int32_t levelIndex = 0;  // zero-based index within levelTier
    /// The tier of the level to play: 0, the pack, or kCodedTier for a level from a code.
    int32_t levelTier = 0;
    /// The level from a code being played, whose win is kept under its own key; absent for a
    /// level of the pack.
    std::optional<CodedPlay> coded;
    LevelsDBRef db;
    /// Where the game's Menu buttons and Escape lead: the level select, or the editor while a
    /// level is being tried from it (then Next leads back there too: a try has no next level).
    std::string backScene = "Menu";
    /// What the designer-set coded level is shown as; set with `coded`.
    std::string codedLabel;

    /// The scene to go back to from the game: `backScene` of the live instance, else "Menu".
    static std::string BackScene();

    /// The level to play: its index, and with it the number shown in play
    /// (`BetweenScenes.index`, one more). The two are only ever set together, here.
    void ChooseLevel(int32_t index);
    /// The level to play: the one in the coded tier, shown with `label` in place of a number.
    void ChooseCoded(CodedPlay play, const std::string& label);

    /// Becomes Instance, or destroys its own object when a live one exists; the instance shows
    /// the number of its designer-set level (or the label of its coded one) from then on.
    void OnCreate() override;
    /// Subscribes OnSceneLoad; the subscription ends with this component.
    void OnEnable() override;
    /// After every scene load: in "Game", broadcast LoadMap [levelTier, levelIndex].
    void OnSceneLoad(const engine::Scene& scene);
    /// The next-level button: reload "Game" and build the next level at once.
    void LoadLevelNext();
};

}  // namespace slipway
