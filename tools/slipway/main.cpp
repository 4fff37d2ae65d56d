// main.cpp: the slipway binary: the game in a window, a headless run, or scripted play.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/App.h"
#include "engine/platform/FontFolders.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/core/BetweenScenes.h"
#include "game/editor/EditorSession.h"
#include "game/gameplay/Generation.h"
#include "game/gameplay/ScriptedPlay.h"
#include "game/level/LevelFileText.h"
#include "game/level/LevelsDBController.h"
#include "game/level/MapLoader.h"
#include "game/util/GameLog.h"
#include "game/util/SceneScript.h"
#include "game/util/SessionRecorder.h"
#include "scenes/DesignerData.h"
#include "tools/cli/Output.h"
#include "tools/slipway/CommandLine.h"

using namespace slipway;

namespace {
// A recorded session runs at the frame rate that --script replays at by default.
constexpr double kRecordedFps = 60;

int Fail(const std::string& message) {
    std::cerr << "slipway: " << message << '\n';
    return 2;
}

struct Game {
    std::filesystem::path prefsFile;
    std::unique_ptr<engine::PreferenceStore> prefs;
    std::shared_ptr<DesignerData> data;
    std::unique_ptr<engine::Engine> engine;
};

/// The level `slipway edit` opens: a level of tier 0 read from its file, or a new one.
EditorSession OpenInEditor(const CommandLine& line, const DesignerData& data) {
    if (line.newSize) return EditorSession::New(line.newSize->first, line.newSize->second);
    const int32_t number = *line.level;
    const std::shared_ptr<MapLoader> loader = data.tiers[0]->maps().at(number - 1);
    loader->loadJson();
    return EditorSession::Open({*loader->createDoubleList(), loader->spawnPoint}, loader->mapName(),
                               number);
}

/// Assets, data folder, stored preferences and the designer's data; then the first scene.
Game Start(const CommandLine& line) {
    Game game;
    engine::Resources::SetRoot(engine::Resources::FindAssetsFolder(line.assets));
    engine::FontSource::Use(engine::FontFolders::Game());  // opened when text is first drawn
    std::error_code unusable;
    const auto dataFolder = engine::ResolveDataFolder(line.dataDir, unusable);
    engine::Application::SetPersistentDataPath(dataFolder);
    game.prefsFile = dataFolder / "prefs.sqlite3";
    if (line.edit) {
        // Tries in the editor are played for real, but their wins are not the player's: the
        // editor keeps its preferences in memory and leaves the stored ones alone.
        game.prefs = std::make_unique<engine::MemoryPreferenceStore>();
    } else if (unusable) {
        // One line for the one fact: the store and the log file would only fail on it again.
        engine::Log::Error("progress cannot be saved: the data folder \"" + dataFolder.string() +
                           "\" cannot be written (" + unusable.message() +
                           "); this run keeps it in memory");
        // What was stored there before still counts: the run starts with it.
        game.prefs = engine::SqlitePreferenceStore::CopyIntoMemory(game.prefsFile);
        engine::Application::SetPersistentDataUnwritable();
    } else {
        game.prefs = engine::SqlitePreferenceStore::Open(game.prefsFile);
    }
    engine::PlayerPrefs::Use(game.prefs.get());
    LevelsDBController::SetDataFolder(dataFolder);
    GameLog::TakeJsonLines();
    game.data = LoadDesignerData();
    // The store keeps progress in memory only (and says why in the log) when its file cannot be
    // written.
    if (!line.edit && !game.prefs->Durable()) game.data->saveProblem = dataFolder.string();
    const int levelCount = static_cast<int>(game.data->tiers[0]->mapLoaders.size());
    const int level = line.level.value_or(1);
    if (level > levelCount)
        throw engine::ArgumentError("--level " + std::to_string(level) + ": the game has " +
                                    std::to_string(levelCount) + " levels");
    // As a level button does: the index to play and the number shown.
    game.data->startLevelIndex = level - 1;
    BetweenScenes::indexer(level);
    if (line.edit)
        game.data->editor = std::make_shared<EditorSession>(OpenInEditor(line, *game.data));
    game.engine = std::make_unique<engine::Engine>(MakeBuildList(game.data));
    // A level asked for opens the board at once, as its button would; otherwise the first scene.
    const std::string first = line.edit                 ? "Editor"
                              : line.level || line.play ? "Game"
                                                        : game.engine->buildList().front().name;
    game.engine->LoadSceneNow(line.scene.value_or(first));
    return game;
}

/// The steps of the script file. A recorded session's start step names the scene and level to
/// start in, unless the command line names them.
std::vector<ScriptStep> ReadScriptFile(CommandLine& line) {
    const std::string text = ReadTextFile(*line.script, "the script");
    std::vector<ScriptStep> steps = ParseSceneScript(text, *line.script);
    if (steps.empty() || steps[0].kind != ScriptStep::Kind::Start) return steps;
    const ScriptStep& start = steps[0];
    if (start.text == "Editor" && !line.edit) {
        // The editor opens as `slipway edit` opened it, with its preferences in memory.
        line.edit = true;
        if (start.newLevel && !line.level) line.newSize = start.newLevel;
    }
    if (!line.scene && !line.edit) line.scene = start.text;
    if (!line.level && !line.newSize) line.level = start.level;
    return steps;
}

/// Where the game started, for a recorded session to begin with.
ScriptStep StartStep(const CommandLine& line, const engine::Engine& engine) {
    ScriptStep start;
    start.kind = ScriptStep::Kind::Start;
    start.text = engine.activeScene()->name();
    start.level = line.level.value_or(1);
    start.newLevel = line.newSize;
    return start;
}

/// A scripted run through the scenes: 0 when every step ran, 1 when one could not.
int RunScriptFile(const CommandLine& line, const std::vector<ScriptStep>& steps, Game& game) {
    SceneScriptReport report = RunSceneScript(
        *game.engine, steps, line.fps.value_or(60),
        [&game](const std::string& path) { return engine::SaveScreenshot(*game.engine, path); });
    EndSceneScriptRun(*game.engine, report);
    if (auto board = game.engine->FindObjectOfType<Generation>()) {
        report.steps = board->psteps;
        report.stars = board->stars;
    }
    if (line.screenshot && !engine::SaveScreenshot(*game.engine, *line.screenshot))
        return Fail("could not write the screenshot " + *line.screenshot);
    if (line.report) {
        std::cout << SceneScriptReportJson(report) << std::endl;
    } else {
        for (const std::string& error : report.errors)
            std::cerr << "slipway: logged: " << error << '\n';
    }
    if (!report.failedStep) return 0;
    std::cerr << "slipway: step " << *report.failedStep << " of '" << *line.script
              << "' failed: " << report.failure << '\n';
    return 1;
}

// The file of level `level` of the tier, for messages.
std::string LevelFile(const Game& game, int level) {
    const auto& entry = game.data->tiers[0]->mapLoaders[level - 1];
    if (entry && entry->loader) return entry->loader->MapJsonName;
    return "level object " + std::to_string(level);
}

int Play(const CommandLine& line, Game& game) {
    // A level that could not be read or built is a failed run, not one "playing" for 20 s.
    if (!BoardBuilt(*game.engine))
        return Fail("level " + std::to_string(*line.level) + " did not load from " +
                    LevelFile(game, *line.level) + " (see the error above); nothing was played");
    PlayScript script;
    if (line.moves) script.moves = ParseMoveArgument(*line.moves);
    script.fps = line.fps.value_or(60);
    script.maxSeconds = line.maxSeconds.value_or(20);
    PlayReport report;
    if (line.window) {
        ScriptedPlayer player(*game.engine, script, *line.level);
        engine::RunOptions options;
        options.fixedFrameTime = 1.0f / script.fps;
        options.beforeFrame = [&](engine::Engine&) { player.BeforeFrame(); };
        options.until = [&](engine::Engine&) {
            player.AfterFrame();
            return player.Done();
        };
        const int code = engine::RunWindowed(*game.engine, options);
        if (code != 0) return code;
        report = player.Report();
    } else {
        report = RunScript(*game.engine, script, *line.level);
        game.engine->Quit();  // the run ends here, as a window's does when it closes
    }
    if (line.screenshot && !engine::SaveScreenshot(*game.engine, *line.screenshot))
        return Fail("could not write the screenshot " + *line.screenshot);
    report.saved = game.prefs->Durable();
    if (line.report) std::cout << ReportJson(report) << std::endl;
    // A win that the store cannot keep is lost with the process: not a success.
    if (report.outcome == "won" && !report.saved)
        return Fail("level " + std::to_string(*line.level) + " was won, but nothing was saved: " +
                    game.prefsFile.string() + " cannot be written (see the error above)");
    return 0;
}

int Run(int argc, char** argv) {
    CommandLine line;
    try {
        line = ParseCommandLine(argc, argv);
    } catch (const engine::EngineError& e) {
        std::cerr << "slipway: " << e.what() << "\n" << UsageText();
        return 2;
    }
    if (line.help) {
        std::cout << UsageText();
        return 0;
    }
    if (line.version) {
        std::cout << "slipway " << engine::Application::version() << '\n';
        return 0;
    }
    if (line.headless) engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    // Opened first, so that a file it cannot write stops the game before it is played.
    std::unique_ptr<SessionRecorder> recorder;
    try {
        if (line.record) recorder = std::make_unique<SessionRecorder>(*line.record, kRecordedFps);
    } catch (const engine::EngineError& e) {
        return Fail(e.what());
    }
    std::vector<ScriptStep> steps;
    Game game;
    try {
        if (line.script) steps = ReadScriptFile(line);
    } catch (const engine::EngineError& e) {
        return Fail(e.what());
    }
    // A scene or level that the game cannot open came from the script's start step, when it has
    // one: the message names the file.
    const bool scriptStarts = !steps.empty() && steps[0].kind == ScriptStep::Kind::Start;
    try {
        game = Start(line);
        // Where the session starts, so that its replay starts there too.
        if (recorder) recorder->RecordStart(StartStep(line, *game.engine));
    } catch (const engine::EngineError& e) {
        if (scriptStarts) return Fail("the start of '" + *line.script + "': " + e.what());
        return Fail(e.what());
    }
    try {
        if (line.play) return Play(line, game);
        if (line.script) return RunScriptFile(line, steps, game);
    } catch (const engine::EngineError& e) {
        return Fail(e.what());
    }
    engine::RunOptions options;
    options.frames = line.frames.value_or(-1);
    if (line.headless) {
        const int code = engine::RunHeadless(*game.engine, options);
        if (code == 0 && line.screenshot && !engine::SaveScreenshot(*game.engine, *line.screenshot))
            return Fail("could not write the screenshot " + *line.screenshot);
        return code;
    }
    if (recorder) {
        // Frame N in the window is frame N of the replay: the same fixed frame time.
        options.fixedFrameTime = static_cast<float>(1.0 / kRecordedFps);
        game.engine->input().Watch(recorder.get());
    }
    const int code = engine::RunWindowed(*game.engine, options);
    game.engine->input().Watch(nullptr);
    if (recorder) recorder->Finish();
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    return slipway::cli::ExitCodeAfterOutput(Run(argc, argv), "slipway");
}
