// shop_screens.h: the shop and settings scenes on a memory store, and a sound device that
// remembers what it was asked to play.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/AudioDevice.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "game/level/LevelsDBController.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"

namespace slipway::testing {

/// A run of the game with only the flow, the shop and the settings in its build list (index 0
/// is a blank first scene with the flow objects). The store outlives runs, as a device's does:
/// the test that owns it keeps it in use (StoreInUse).
class ScreensRun {
public:
    explicit ScreensRun(const std::string& first = "Shop") {
        LevelsDBController::SetDataFolder({});
        data = std::make_shared<DesignerData>();
        data->progress = std::make_shared<LevelsDB>();
        data->progress->levels = {{1, true, false, 3}, {2, false, false, 0}};
        const auto flowOnly = [d = data](engine::Engine& e) { BuildGameFlow(e, *d); };
        engine = std::make_unique<engine::Engine>(std::vector<engine::SceneDefinition>{
            {"First", flowOnly},
            {"Menu", flowOnly},
            {"Shop", [d = data](engine::Engine& e) { BuildShopScene(e, *d); }},
            {"Settings", [d = data](engine::Engine& e) { BuildSettingsScene(e, *d); }}});
        engine->LoadSceneNow(first);
        Frames(1);
    }
    ~ScreensRun() { engine.reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1 / 60.f);
    }
    /// Loads a scene as a button would and lets its first frame run.
    void Open(const std::string& scene) {
        engine->LoadScene(scene);
        Frames(1);
    }
    std::string SceneName() const { return engine->activeScene()->name(); }

    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

/// Records every voice: what plays, at what volume, and whether it has been stopped.
class RecordingDevice : public engine::AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume;
        bool loop, playing;
    };
    int Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
             bool loop) override {
        voices.push_back({clip->name(), volume, loop, true});
        return static_cast<int>(voices.size()) - 1;
    }
    void Stop(int voice) override { voices.at(voice).playing = false; }
    void SetVolume(int voice, float volume) override { voices.at(voice).volume = volume; }

    /// Names of the voices that can be heard now.
    std::vector<std::string> Audible() const {
        std::vector<std::string> names;
        for (auto& v : voices)
            if (v.playing && v.volume > 0) names.push_back(v.clip);
        return names;
    }
    std::vector<Voice> voices;
};

}  // namespace slipway::testing
