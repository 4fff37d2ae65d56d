// game_fixture.h: a headless game with levels drawn as ASCII art, driven frame by frame.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BetweenScenes.h"
#include "game/gameplay/Generation.h"
#include "game/level/AsciiBoard.h"
#include "game/level/LevelsDBController.h"
#include "game/level/MapLoader.h"
#include "game/level/MapsTiers.h"
#include "scenes/DesignerData.h"
#include "tests/support/in_use.h"

namespace slipway::testing {

/// One level: its picture ('#' wall, '.' road, 'E' exit, 'c' coin, 'x' deadly, 'o' spawn).
struct FixtureLevel {
    std::string art;
    int maxSteps = 0;
};

/// The level file text of a picture.
inline std::string LevelFileText(const AsciiLevel& level, const std::string& name) {
    engine::Json file;
    file["MapName"] = name;
    file["Columns"] = level.board.size();
    file["Rows"] = level.board.empty() ? 0 : level.board[0].size();
    file["Version"] = "1";
    engine::Json values = engine::Json::array();
    for (auto& row : level.board)
        for (int32_t code : row) values.push_back(code);
    file["Values"] = values;
    return file.dump();
}

/// A tier of level objects made from pictures.
inline std::shared_ptr<MapsTiers> TierOf(const std::vector<FixtureLevel>& levels) {
    auto tier = std::make_shared<MapsTiers>();
    for (size_t i = 0; i < levels.size(); ++i) {
        AsciiLevel level = ParseAsciiLevel(levels[i].art);
        auto loader = std::make_shared<MapLoader>();
        loader->MapJsonName = "fixture level " + std::to_string(i + 1);
        loader->MapJson = LevelFileText(level, loader->MapJsonName);
        loader->spawnPoint = {level.spawn.col, level.spawn.row};
        loader->MaxSteps = levels[i].maxSteps;
        tier->mapLoaders.push_back(
            std::make_shared<LevelObject>(LevelObject{loader->MapJsonName, loader}));
    }
    return tier;
}

/// The screen point at the middle of a widget.
inline engine::Vec2 CentreOf(const engine::SceneObject& widget) {
    return widget.GetComponent<engine::RectTransform>()->ScreenCentre();
}

/// The screen point at the middle of the first object named `name` (a widget).
inline engine::Vec2 CentreOf(const engine::Engine& engine, std::string_view name) {
    engine::Ref<engine::SceneObject> widget = engine.FindByName(name);
    if (!widget) throw std::runtime_error("no object named " + std::string(name));
    return CentreOf(*widget);
}

/// Presses and releases at one screen point, a frame of 1/60 s each: a click, or a tap on the
/// board.
inline void Tap(engine::Engine& engine, engine::Vec2 at) {
    engine.input().TouchBegan(at);
    engine.Frame(1 / 60.f);
    engine.input().TouchEnded(at);
    engine.Frame(1 / 60.f);
}

/// The real "Game" scene on fixture levels, with a memory preference store that holds
/// `storedSave` under "LastSave" when it is not empty.
class GameFixture {
public:
    explicit GameFixture(std::vector<FixtureLevel> levels, int startLevelIndex = 0,
                         const std::string& storedSave = "") {
        if (!storedSave.empty()) prefs.SetString(LevelsDBController::kSaveKey, storedSave);
        LevelsDBController::SetDataFolder({});
        data = std::make_shared<DesignerData>();
        data->tiers.push_back(TierOf(levels));
        data->progress = std::make_shared<LevelsDB>();
        for (size_t p = 0; p < levels.size(); ++p)
            data->progress->levels.push_back({static_cast<int32_t>(p + 1), false, p != 0, 0});
        data->startLevelIndex = startLevelIndex;
        engine = std::make_unique<engine::Engine>(MakeBuildList(data));
        engine->LoadSceneNow("Game");
    }
    ~GameFixture() { engine.reset(); }

    Generation& gen() const { return *engine->FindObjectOfType<Generation>(); }
    void Frames(int count, float seconds = 1 / 60.f) {
        for (int i = 0; i < count; ++i) engine->Frame(seconds);
    }
    /// Runs frames until the ball rests in its target cell (or `limit` frames pass).
    void Settle(float seconds = 1 / 60.f, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            engine->Frame(seconds);
            if (gen().canMove) return;
        }
    }
    void Press(engine::Key key, float seconds = 1 / 60.f) {
        engine->input().PressKey(key);
        engine->Frame(seconds);
    }
    void Tap(engine::Vec2 at) { testing::Tap(*engine, at); }
    engine::Vec2 CentreOf(std::string_view name) const { return testing::CentreOf(*engine, name); }
    /// Presses `key` once the ball rests, then lets it arrive.
    void Move(engine::Key key, float seconds = 1 / 60.f) {
        Settle(seconds);
        Press(key, seconds);
        Settle(seconds);
    }

    engine::MemoryPreferenceStore prefs;
    StoreInUse prefsInUse{prefs};
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace slipway::testing
