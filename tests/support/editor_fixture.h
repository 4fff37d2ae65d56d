// editor_fixture.h: `slipway edit` driven by a script from a test: a copy of the pack to save
// into, a data folder, the script written out, and the points of the grid's cells on the canvas.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/replay/SceneScript.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/LevelEditor.h"
#include "game/level/LevelFileText.h"
#include "game/level/LevelsDBController.h"
#include "game/level/TierFile.h"
#include "scenes/DesignerData.h"
#include "tests/support/levels_run.h"
#include "tests/support/store_temp_folder.h"
#include "tests/support/window_session.h"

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
        engine::ScreenToScriptCanvas(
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

/// A copy of the shipped pack, a data folder, and runs of `slipway edit` on them.
struct EditorRun {
    EditorRun() {
        std::filesystem::copy(std::string(SLIPWAY_SOURCE_DIR) + "/assets", assets.Path(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Tier() const { return assets / "Data/Tiers/tier0.json"; }
    /// The levels of the pack as its tier lists them now.
    int Levels() const {
        return static_cast<int>(
            ReadTierFile(engine::testing::ReadFile(Tier()), TierResourceName(0)).size());
    }
    /// The number a new level gets: one after the pack's last.
    int Next() const { return Levels() + 1; }
    std::filesystem::path LevelFile(int number) const {
        return assets / ("Data/StreamingAssets/JSONMaps/level" + std::to_string(number) + ".json");
    }
    /// Cuts the pack to its first `levels` levels, entries and files, for a test that checks
    /// the pack often and needs none of the rest.
    void KeepFirst(int levels) {
        std::vector<TierEntry> entries =
            ReadTierFile(engine::testing::ReadFile(Tier()), TierResourceName(0));
        for (int number = levels + 1; number <= static_cast<int>(entries.size()); ++number)
            std::filesystem::remove(LevelFile(number));
        entries.resize(std::min<size_t>(entries.size(), levels));
        engine::testing::WriteFile(Tier(), TierFileText(entries));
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
    /// What a run of the editor in a real window left: the output of the player's side, which
    /// ends with "exit N" (the editor's status) once the editor left by itself, and for a
    /// failure's message that output with what the editor printed and the session it recorded.
    struct WindowRun {
        ProgramRun window;
        std::string said;
    };
    /// Runs `slipway edit WHAT` on the pack in a real window under Xvfb (720 x 1280), its
    /// session recorded so that the shell `steps` wait on it: they drive it with kDriver's
    /// functions once kFindWindow has found it ($W), and after them the editor is to leave by
    /// itself (the sanitizers' check at the end may take a while on a loaded machine); one
    /// still going after a minute fails. Under the sanitizers the run must end clean, but for
    /// what the system's D-Bus library, which SDL opens with the window, keeps to the end.
    WindowRun EditInWindow(const std::string& what, const std::string& steps) {
        const std::filesystem::path suppressions = scripts / "lsan.supp";
        engine::testing::WriteFile(suppressions, "leak:libdbus-1.so\n");
        const std::filesystem::path gameLog = scripts / "game.log";
        const std::filesystem::path session = scripts / "session.json";
        const std::string script =
            "SESSION=" + session.string() + "\n" + kSessionShell + kDriver +
            "env -u SDL_VIDEODRIVER LSAN_OPTIONS=suppressions=" + suppressions.string() + " " +
            SLIPWAY_BINARY_DIR + "/slipway edit " + what + " --assets " + assets.Path().string() +
            " --data-dir " + data.Path().string() + " --record \"$SESSION\" >" + gameLog.string() +
            " 2>&1 & pid=$!\n" + kFindWindow + steps +
            "for i in $(seq 600); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done\n"
            "if kill -0 $pid 2>/dev/null; then kill $pid; echo still running; exit 4; fi\n"
            "wait $pid; echo exit $?\n";
        engine::testing::WriteFile(scripts / "window.sh", script);
        WindowRun run;
        run.window = RunCommand("timeout 600 xvfb-run -a -s '-screen 0 720x1280x24' sh " +
                                (scripts / "window.sh").string());
        run.said = run.window.out + "\nthe game:\n" + engine::testing::ReadFile(gameLog) +
                   "\nits record:\n" + engine::testing::ReadFile(session);
        return run;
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
