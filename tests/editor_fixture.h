// editor_fixture.h: `slipway edit` driven by a script from a test: a copy of the pack to save
// into, a data folder, the script written out, and the points of the grid's cells on the canvas.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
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

/// The script canvas point ("[X, Y]") at the middle of `cell` on a board of this size, as the
/// editor scene lays out its grid.
inline std::string CellPoint(int32_t width, int32_t height, engine::GridPoint cell) {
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
    return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

/// A step that taps the middle of `cell`.
inline std::string CellOnCanvas(int32_t width, int32_t height, engine::GridPoint cell) {
    return "{\"tapAt\": " + CellPoint(width, height, cell) + "}";
}

/// A step that taps the object at `path` of the editor's canvas.
inline std::string TapOn(const std::string& path) {
    return "{\"tap\": \"EditorCanvas/" + path + "\"}";
}

// The shell side: the window found, canvas points (720 x 1280) turned into window points, and
// the inputs, one a third of a second apart. `cell X Y` is the middle of a cell of the 7 x 9
// grid; `mark` counts the inputs that made the level.
inline constexpr const char* kDriver = R"SH(
at() {
  echo "$1 $2 $WIDTH $HEIGHT" | awk '{s = $3/720 < $4/1280 ? $3/720 : $4/1280;
    printf "%d %d", $1*s + ($3-720*s)/2, $2*s + ($4-1280*s)/2}'
}
cellAt() { at $(echo "$1 $2" | awk '{print 30+110+67*$1+33.5, 168+33+67*$2+33.5}'); }
n=0
mark() { n=$((n+1)); }
cell() { xdotool mousemove --window $W $(cellAt $1 $2) click 1; sleep 0.3; }
key() { xdotool key --window $W $1; sleep 0.3; }
click() { xdotool mousemove --window $W $(at $1 $2) click 1; sleep 0.3; }
)SH";
// Once the game is started: its window, and where it lies.
inline constexpr const char* kFindWindow = R"SH(
W=$(timeout 30 xdotool search --sync --onlyvisible --name Slipway | head -1)
[ -n "$W" ] || exit 3
sleep 1
eval $(xdotool getwindowgeometry --shell $W)
)SH";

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
        return RunProgram("slipway", EditArguments(what, steps, data.Path()));
    }
    /// The arguments of such a run, with a data folder of its own.
    std::string EditArguments(const std::string& what, const std::string& steps,
                              const std::filesystem::path& dataFolder) {
        const std::filesystem::path script = scripts / ("run" + std::to_string(++runs) + ".json");
        engine::testing::WriteFile(script, "[" + steps + "]");
        return "edit " + what + " --headless --report --script " + script.string() + " --assets " +
               assets.Path().string() + " --data-dir " + dataFolder.string();
    }
    /// The level check of the pack as it stands.
    ProgramRun Check() const {
        return RunProgram("slipway-levels", "check --assets " + assets.Path().string());
    }
    engine::testing::TempFolder assets, data, scripts;
    int runs = 0;
};

/// The JSON report a scripted run printed last.
inline engine::Json ReportOf(const ProgramRun& run) {
    return engine::ParseJson(run.out.substr(run.out.rfind("\n{") + 1));
}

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
