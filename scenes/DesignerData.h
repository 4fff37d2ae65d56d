// DesignerData.h: what the scene designer supplies for the whole run: tiers, progress, start level.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/level/CodedResults.h"
#include "game/level/LevelsDB.h"
#include "game/level/MapsTiers.h"

namespace slipway {

class EditorSession;

struct DesignerData {
    /// Tier 0 is the pack the game plays; tier 1 (kCodedTier) holds the level from a code.
    std::vector<std::shared_ptr<MapsTiers>> tiers;
    LevelsDBRef progress;         // the progress record asset
    int32_t startLevelIndex = 0;  // designer start value of GameControllerv2.levelIndex
    /// The level from a code to start with, in place of startLevelIndex, and what it is shown as.
    std::optional<CodedPlay> startCoded;
    std::string startLabel;
    std::filesystem::path assetsFolder;     // where the tiers came from (and editor saves go)
    std::shared_ptr<EditorSession> editor;  // the level in the editor, for `slipway edit`
    /// The data folder when progress cannot be saved there this run (the store fell back to
    /// memory); the player is told once.
    std::optional<std::string> saveProblem;
    /// Where progress is kept when it is not the data folder, as the save notice names it.
    std::optional<std::string> savePlace;
};

/// Loads tier 0 from the assets (Resources must have its root set). The progress asset starts
/// with one record per level, as the level menu makes them: level 1 open, the rest locked.
std::shared_ptr<DesignerData> LoadDesignerData();

/// The build list of the game: index 0 first.
std::vector<engine::SceneDefinition> MakeBuildList(std::shared_ptr<DesignerData> data);

/// Builds the scene "Game" into `engine` (used by the build list).
void BuildGameScene(engine::Engine& engine, const DesignerData& data);
/// Builds the scene "Menu": the level select.
void BuildMenuScene(engine::Engine& engine, const DesignerData& data);
/// Builds the splash scene (build index 0), which loads the menu behind itself.
void BuildSplashScene(engine::Engine& engine, const DesignerData& data);
/// Builds the scene "Shop": the ball colours.
void BuildShopScene(engine::Engine& engine, const DesignerData& data);
/// Builds the scene "Settings": sound, vibration and clearing all results.
void BuildSettingsScene(engine::Engine& engine, const DesignerData& data);
/// Builds the scene "Editor": the level editor on `data.editor`.
void BuildEditorScene(engine::Engine& engine, const DesignerData& data);
/// The persistent holder of the level index and the progress record (with the music source and
/// the sound switch), and the analytics bridge.
/// Every scene that can open first makes one; a later copy removes itself.
void BuildGameFlow(engine::Engine& engine, const DesignerData& data);

}  // namespace slipway
