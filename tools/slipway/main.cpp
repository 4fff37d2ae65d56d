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
#include "engine/replay/SessionRecorder.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelPack.h"
#include "game/gameplay/Generation.h"
#include "game/gameplay/ScriptedPlay.h"
#include "game/level/LevelFileText.h"
#include "game/level/MapLoader.h"
#include "game/util/AccessSettings.h"
#include "game/util/ScriptStart.h"
#include "scenes/GameStart.h"
#include "tools/cli/Output.h"
#include "tools/slipway/CodedFlags.h"
#include "tools/slipway/CommandLine.h"

using namespace slipway;

namespace {
// A recorded session runs at the frame rate that --script replays at by default.
constexpr double kRecordedFps = 60;

/// The preference file of a data folder.
std::filesystem::path PrefsFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "prefs.sqlite3";
}

int Fail(const std::string& message) {
    std::cerr << "slipway: " << message << '\n';
    return 2;
}

/// The level `slipway edit` opens: a level of tier 0 read from its file, or a new one. What
/// the editor cannot open is an error naming the file.
EditorSession OpenInEditor(const CommandLine& line, const DesignerData& data) {
    if (line.newSize) return EditorSession::New(line.newSize->first, line.newSize->second);
    const int32_t number = *line.level;
    const LevelPack pack(data.assetsFolder);
    const std::filesystem::path file = pack.LevelFile(number);
    try {
        return EditorSession::Open(pack.ReadLevel(number), number);
    } catch (const engine::ArgumentError& error) {
        const std::string said = error.what();
        if (said.find(file.string()) != std::string::npos) throw;
        throw engine::ArgumentError(file.string() + ": " + said);
    }
}

/// The store of this run: the editor's in memory, the data folder's, or a copy of it in memory
/// when the folder cannot be written.
std::unique_ptr<engine::PreferenceStore> OpenStore(const CommandLine& line,
                                                   const std::filesystem::path& dataFolder,
                                                   const std::error_code& unusable) {
    // Tries in the editor are played for real, but their wins are not the player's: the editor
    // keeps its preferences in memory and leaves the stored ones alone. The player's way of
    // seeing and of moving holds there too: those two settings are read, nothing else.
    if (line.edit) {
        auto editing = std::make_unique<engine::MemoryPreferenceStore>();
        const auto stored = engine::SqlitePreferenceStore::CopyIntoMemory(PrefsFile(dataFolder));
        for (const char* key : AccessSettings::kKeys)
            if (stored->HasKey(key)) editing->SetInt(key, stored->GetInt(key));
        return editing;
    }
    if (!unusable) return engine::SqlitePreferenceStore::Open(PrefsFile(dataFolder));
    // One line for the one fact: the store and the log file would only fail on it again, or
    // write where another account can reach.
    engine::Log::Error("progress cannot be saved: the data folder \"" + dataFolder.string() +
                       "\" cannot be used (" + unusable.message() +
                       "); this run keeps it in memory and writes nothing there");
    // What was stored there before still counts: the run starts with it.
    return engine::SqlitePreferenceStore::CopyIntoMemory(PrefsFile(dataFolder));
}

/// The game's start with the command line's choices; then the first scene.
Game Start(const CommandLine& line, const std::optional<CodedStart>& coded) {
    std::error_code unusable;
    const auto dataFolder = engine::ResolveDataFolder(line.dataDir, unusable);
    Game game = StartGame({.assets = engine::Resources::FindAssetsFolder(line.assets),
                           .fonts = engine::FontFolders::Game(),
                           .dataFolder = dataFolder,
                           .dataWritable = !unusable,
                           .prefs = OpenStore(line, dataFolder, unusable),
                           .tries = line.edit});
    const int levelCount = static_cast<int>(game.data->tiers[0]->mapLoaders.size());
    const int level = line.level.value_or(1);
    if (level > levelCount)
        throw engine::ArgumentError("--level " + std::to_string(level) + ": the game has " +
                                    std::to_string(levelCount) + " levels");
    game.data->startLevelIndex = level - 1;
    if (coded) StartWith(*coded, *game.data);
    if (line.edit)
        game.data->editor = std::make_shared<EditorSession>(OpenInEditor(line, *game.data));
    // A level asked for opens the board at once, as its button would; otherwise the first scene.
    std::optional<std::string> first;
    if (line.edit)
        first = "Editor";
    else if (line.level || line.play || coded)
        first = "Game";
    OpenFirstScene(game, line.scene ? line.scene : first);
    return game;
}

/// The steps of the script file. A recorded session's start step names the scene and level to
/// start in, unless the command line names them.
std::vector<engine::ScriptStep> ReadScriptFile(CommandLine& line) {
    const std::string text = ReadTextFile(*line.script, "the script");
    std::vector<engine::ScriptStep> steps = ParseGameScript(text, *line.script);
    if (steps.empty() || steps[0].kind != engine::ScriptStep::Kind::Start) return steps;
    const ScriptStart start = ReadScriptStart(steps[0]);
    if (start.scene == "Editor" && !line.edit) {
        // The editor opens as `slipway edit` opened it, with its preferences in memory.
        line.edit = true;
        if (start.newLevel && !line.level) line.newSize = start.newLevel;
    }
    if (!line.scene && !line.edit) line.scene = start.scene;
    if (!line.level && !line.newSize) line.level = start.level;
    return steps;
}

/// Where the game started, for a recorded session to begin with.
engine::ScriptStep StartStep(const CommandLine& line, const engine::Engine& engine) {
    return ScriptStartStep({.scene = engine.activeScene()->name(),
                            .level = line.level.value_or(1),
                            .newLevel = line.newSize});
}

/// A scripted run through the scenes: 0 when every step ran, 1 when one could not.
int RunScriptFile(const CommandLine& line, const std::vector<engine::ScriptStep>& steps,
                  Game& game) {
    engine::SceneScriptReport report = engine::RunSceneScript(
        *game.engine, steps, line.fps.value_or(60),
        [&game](const std::string& path) { return engine::SaveScreenshot(*game.engine, path); });
    if (auto board = game.engine->FindObjectOfType<Generation>())
        report.extra = BoardReportJson(*board);
    if (const int code = engine::EndRun(*game.engine, {.screenshot = line.screenshot})) return code;
    if (line.report) {
        std::cout << engine::SceneScriptReportJson(report) << std::endl;
    } else {
        for (const std::string& error : report.errors)
            std::cerr << "slipway: logged: " << error << '\n';
    }
    if (!report.failedStep) return 0;
    std::cerr << "slipway: step " << *report.failedStep << " of '" << *line.script
              << "' failed: " << report.failure << '\n';
    return 1;
}

// The level played, for messages: "level 3", or the coded level's name.
std::string PlayedLevel(const CommandLine& line, const std::optional<CodedStart>& coded) {
    return coded ? coded->name : "level " + std::to_string(*line.level);
}

// Where a level of the tier was read from, for messages.
std::string LevelFile(const Game& game, int level) {
    const auto& entry = game.data->tiers[0]->mapLoaders[level - 1];
    if (entry && entry->loader) return entry->loader->MapJsonName;
    return "level object " + std::to_string(level);
}

int Play(const CommandLine& line, Game& game, const std::optional<CodedStart>& coded) {
    // A level that could not be read or built is a failed run, not one "playing" for 20 s.
    if (!BoardBuilt(*game.engine))
        return Fail(PlayedLevel(line, coded) + " did not load" +
                    (coded ? "" : " from " + LevelFile(game, *line.level)) +
                    " (see the error above); nothing was played");
    const int number = line.level.value_or(0);  // a coded level has none
    PlayScript script;
    if (line.moves) script.moves = ParseMoveArgument(*line.moves);
    script.fps = line.fps.value_or(60);
    script.maxSeconds = line.maxSeconds.value_or(20);
    PlayReport report;
    const engine::RunOptions ending{.screenshot = line.screenshot};
    if (line.window) {
        ScriptedPlayer player(*game.engine, script, number);
        engine::RunOptions options = ending;
        options.fixedFrameTime = 1.0f / script.fps;
        options.beforeFrame = [&](engine::Engine&) { player.BeforeFrame(); };
        options.until = [&](engine::Engine&) {
            player.AfterFrame();
            return player.Done();
        };
        if (const int code = engine::RunWindowed(*game.engine, options)) return code;
        report = player.Report();
    } else {
        report = RunScript(*game.engine, script, number);
        if (const int code = engine::EndRun(*game.engine, ending)) return code;
    }
    if (line.screenshot && !engine::SaveScreenshot(*game.engine, *line.screenshot))
        return Fail("could not write the screenshot " + *line.screenshot);
    // A win held in memory while another program kept the store locked is saved once it lets go.
    game.prefs->Flush();
    report.saved = game.prefs->Durable();
    if (coded) report.coded = CodedReport(coded->play);
    if (line.report) std::cout << ReportJson(report) << std::endl;
    // A win that the store cannot keep is lost with the process: not a success.
    if (report.outcome == "won" && !report.saved)
        return Fail(PlayedLevel(line, coded) + " was won, but nothing was saved: " +
                    PrefsFile(engine::Application::persistentDataPath()).string() +
                    " cannot be written (see the error above)");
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
    std::unique_ptr<engine::SessionRecorder> recorder;
    try {
        if (line.record)
            recorder = std::make_unique<engine::SessionRecorder>(*line.record, kRecordedFps);
    } catch (const engine::EngineError& e) {
        return Fail(e.what());
    }
    std::vector<engine::ScriptStep> steps;
    std::optional<CodedStart> coded;
    Game game;
    try {
        if (line.script) steps = ReadScriptFile(line);
        // A damaged code stops here, before the store is opened or a window shown.
        coded = ReadCodedStart(line);
    } catch (const engine::EngineError& e) {
        return Fail(e.what());
    }
    // A scene or level that the game cannot open came from the script's start step, when it has
    // one: the message names the file.
    const bool scriptStarts = !steps.empty() && steps[0].kind == engine::ScriptStep::Kind::Start;
    try {
        game = Start(line, coded);
        // Where the session starts, so that its replay starts there too.
        if (recorder) recorder->RecordStart(StartStep(line, *game.engine));
    } catch (const engine::EngineError& e) {
        if (scriptStarts) return Fail("the start of '" + *line.script + "': " + e.what());
        return Fail(e.what());
    }
    try {
        if (line.play) return Play(line, game, coded);
        if (line.script) return RunScriptFile(line, steps, game);
    } catch (const engine::EngineError& e) {
        return Fail(e.what());
    }
    engine::RunOptions options;
    options.frames = line.frames.value_or(-1);
    options.screenshot = line.screenshot;
    if (line.headless) return engine::RunHeadless(*game.engine, options);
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
