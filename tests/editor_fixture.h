// editor_fixture.h: `slipway edit` driven by a script from a test: a copy of the pack to save
// into, a data folder, the script written out, and the points of the grid's cells on the canvas.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/LevelEditor.h"
#include "game/level/LevelsDBController.h"
#include "game/util/SceneScript.h"
#include "levels_run.h"
#include "scenes/DesignerData.h"
#include "store_temp_folder.h"

namespace slipway::testing {

/// The script canvas point ("tapAt") at the middle of `cell` on a board of this size, as the
/// editor scene lays out its grid.
inline std::string CellOnCanvas(int32_t width, int32_t height, engine::GridPoint cell) {
    engine::MemoryPreferenceStore prefs;
    engine::PlayerPrefs::Use(&prefs);
    LevelsDBController::SetDataFolder({});
    auto data = std::make_shared<DesignerData>();
    data->tiers.push_back(std::make_shared<MapsTiers>());
    data->progress = std::make_shared<LevelsDB>();
    data->editor = std::make_shared<EditorSession>(EditorSession::New(width, height));
    double x = 0, y = 0;
    {
        engine::Engine engine(MakeBuildList(data));
        engine.LoadSceneNow("Editor");
        engine.Frame(1 / 60.f);
        const LevelEditor& editor = *engine.FindObjectOfType<LevelEditor>();
        const auto rt = editor.grid->GetComponent<engine::RectTransform>();
        const engine::Rect screen = rt->ScreenRect(), r = editor.CellRect(cell);
        const float scale = rt->ScreenScale();
        ScreenToScriptCanvas(
            {screen.x + (r.x + r.w / 2) * scale, screen.y + screen.h - (r.y + r.h / 2) * scale}, x,
            y);
    }
    engine::PlayerPrefs::Use(nullptr);
    return "{\"tapAt\": [" + std::to_string(x) + ", " + std::to_string(y) + "]}";
}

/// A step that taps the object at `path` of the editor's canvas.
inline std::string TapOn(const std::string& path) {
    return "{\"tap\": \"EditorCanvas/" + path + "\"}";
}

/// A copy of the shipped pack, a data folder, and runs of `slipway edit` on them.
struct EditorRun {
    EditorRun() {
        std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/assets", assets.Path(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Tier() const { return assets / "Data/Tiers/tier0.json"; }
    std::filesystem::path LevelFile(int number) const {
        return assets / ("Data/StreamingAssets/JSONMaps/level" + std::to_string(number) + ".json");
    }
    /// Runs `slipway edit WHAT` headless on the steps (a JSON list's members, joined by commas).
    ProgramRun Edit(const std::string& what, const std::string& steps) {
        const std::filesystem::path script = scripts / ("run" + std::to_string(++runs) + ".json");
        engine::testing::WriteFile(script, "[" + steps + "]");
        return RunProgram("slipway", "edit " + what + " --headless --report --script " +
                                         script.string() + " --assets " + assets.Path().string() +
                                         " --data-dir " + data.Path().string());
    }
    /// The level check of the pack as it stands.
    ProgramRun Check() const {
        return RunProgram("slipway-levels", "check --assets " + assets.Path().string());
    }
    engine::testing::TempFolder assets, data, scripts;
    int runs = 0;
};

/// A folder nobody can create files in while it lives, root included: an immutable folder
/// (chattr +i) for root, a folder without write permission for anyone else. `ok()` is false
/// when this machine cannot make one (no chattr, or a file system without the attribute).
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        if (geteuid() == 0) {
            immutable_ = RunCommand("chattr +i '" + folder_.string() + "'").code == 0;
            ok_ = immutable_;
        } else {
            ok_ = chmod(folder_.c_str(), 0555) == 0;
        }
    }
    ~UnwritableFolder() {
        if (immutable_)
            RunCommand("chattr -i '" + folder_.string() + "'");
        else
            chmod(folder_.c_str(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;             // deleted on purpose
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;  // deleted on purpose
    bool ok() const { return ok_; }

private:
    std::filesystem::path folder_;
    bool ok_ = false, immutable_ = false;
};

}  // namespace slipway::testing
