// shipped_game.h: the game as it ships (its levels and every scene) on a memory store, in the
// test's own process, driven frame by frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "game/level/LevelsDBController.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"

namespace slipway::testing {

class ShippedGame {
public:
    /// Starts at the scene named `first` ("Splash" as the game does, or any other), with the
    /// integers `stored` in the store before it opens.
    explicit ShippedGame(const std::string& first = "Splash",
                         const std::vector<std::pair<std::string, int>>& stored = {})
        : savedRoot_(engine::Resources::Root()) {
        for (const auto& [key, value] : stored) prefs.SetInt(key, value);
        LevelsDBController::SetDataFolder({});
        engine::Resources::SetRoot(std::filesystem::path(SLIPWAY_SOURCE_DIR) / "assets");
        data = LoadDesignerData();
        engine = std::make_unique<engine::Engine>(MakeBuildList(data));
        engine->LoadSceneNow(first);
    }
    ~ShippedGame() {
        engine.reset();
        engine::Resources::SetRoot(savedRoot_);
    }
    ShippedGame(const ShippedGame&) = delete;             // deleted on purpose: owns a run
    ShippedGame& operator=(const ShippedGame&) = delete;  // deleted on purpose

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->Frame(1 / 60.f);
    }
    /// A key pressed for a frame, then released, as a script's "key" step.
    void Key(engine::Key key, bool withShift = false) {
        if (withShift) engine->input().PressKey(engine::Key::Shift);
        engine->input().PressKey(key);
        engine->Frame(1 / 60.f);
        engine->input().ReleaseKey(key);
        if (withShift) engine->input().ReleaseKey(engine::Key::Shift);
        engine->Frame(1 / 60.f);
    }
    std::string SceneName() const { return engine->activeScene()->name(); }

    engine::MemoryPreferenceStore prefs;
    StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;

private:
    std::filesystem::path savedRoot_;
};

}  // namespace slipway::testing
