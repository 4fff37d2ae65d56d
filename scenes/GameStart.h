// GameStart.h: the one start-up of the game, for the desktop program and for the web page.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/FontSource.h"
#include "engine/store/PreferenceStore.h"
#include "scenes/DesignerData.h"

namespace slipway {

/// What a front end chooses before the game starts: where things are, and the store it opened.
struct StartChoices {
    std::filesystem::path assets{};                     ///< the tier and level files
    std::shared_ptr<const engine::FontSource> fonts{};  ///< opened when text is first drawn
    std::filesystem::path dataFolder{};                 ///< the log file, the outbox, damaged saves
    bool dataWritable = true;  ///< false: what would go into the data folder is dropped
    std::unique_ptr<engine::PreferenceStore> prefs{};  ///< progress, colours and settings
    /// Where the store keeps progress when it is not the data folder ("browser storage"), as
    /// the save notice names it.
    std::optional<std::string> savePlace{};
    /// The store holds tries, not progress (the editor's): keeping nothing is no news then.
    bool tries = false;
};

/// A started game: its store, the designer's data, and the engine once its first scene opens.
struct Game {
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

/// Everything before the first scene, in one order on every platform: the assets folder, the
/// fonts, the data folder, the store, the folder of damaged saves, the JSON helpers' lines to
/// the log file, then the designer's data (with the notice due when the store keeps nothing).
/// The process's root context keeps these choices, so the engine made next reads them.
Game StartGame(StartChoices choices);
/// StartGame in two steps, for a front end that takes each in a task of its own: all but the
/// designer's data (the store is taken from `choices`), then the designer's data.
Game BeginGame(StartChoices& choices);
void LoadGameData(Game& game, const StartChoices& choices);

/// Makes the engine on the game's scenes and loads `scene` at once (the build list's first,
/// the splash, when none is given).
void OpenFirstScene(Game& game, const std::optional<std::string>& scene = std::nullopt);

}  // namespace slipway
