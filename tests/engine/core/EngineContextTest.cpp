// EngineContextTest.cpp: two engines in one process keep apart the preference store, the
// assets folder, the screen, the sound output, the log capture, the single instances, stderr's
// log level, the font faces, the folder of damaged saves, the level number, the records loaded,
// the last grid made, the log file, the JSON helpers' file log, the data folder, the link
// opener, the immediate-mode pass, the random generator and its clock seed, and the collider
// ids that their game code reaches through the static facades.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Contacts.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/UrlOpener.h"
#include "engine/platform/FontFolders.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ImmediateGui.h"
#include "game/core/BetweenScenes.h"
#include "game/level/GeneratorMatrix.h"
#include "game/level/LevelsDBController.h"
#include "game/util/GameLog.h"
#include "game/util/JSON.h"
#include "tests/support/store_temp_folder.h"

namespace {
using namespace engine;

struct SilentDevice : AudioDevice {
    int Play(const std::shared_ptr<const AudioClip>&, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

/// Counts its frames in the stored preferences and notes what the facades show it.
struct Probe : Component {
    static EngineInstance<Probe> Instance;
    std::string root;
    int screenWidth = 0;
    AudioDevice* device = nullptr;

    void OnCreate() override {
        if (!Instance) Instance = self<Probe>();
    }
    void OnFrame() override {
        const int frames = PlayerPrefs::HasKey("frames") ? PlayerPrefs::GetInt("frames") : 0;
        PlayerPrefs::SetInt("frames", frames + 1);
        root = Resources::Root().string();
        screenWidth = Screen::width();
        device = AudioDevice::Current();
        Log::Info("frame of " + sceneObject().name);
    }
};
EngineInstance<Probe> Probe::Instance;

/// What one engine is given while it is current.
struct Setting {
    MemoryPreferenceStore store;
    SilentDevice device;
};

Ref<Probe> Prepare(Engine& engine, Setting& setting, const std::string& name, int width) {
    PlayerPrefs::Use(&setting.store);
    Resources::SetRoot("/assets-of-" + name);
    Screen::SetSize(width, 1000);
    AudioDevice::Use(&setting.device);
    return engine.CreateObject(name)->AddComponent<Probe>();
}

TEST(EngineContext, TwoEnginesInOneProcessAreIndependent) {
    Setting settingA, settingB;
    Engine a;
    const Ref<Probe> probeA = Prepare(a, settingA, "A", 300);
    LogCapture logA;
    Engine b;  // made while `a` is current: what b does not set, it reads from a
    const Ref<Probe> probeB = Prepare(b, settingB, "B", 400);
    LogCapture logB;

    a.Frame(0.1f);
    b.Frame(0.1f);
    a.Frame(0.1f);

    EXPECT_EQ(settingA.store.GetInt("frames"), 2);
    EXPECT_EQ(settingB.store.GetInt("frames"), 1);
    EXPECT_EQ(probeA->root, "/assets-of-A");
    EXPECT_EQ(probeB->root, "/assets-of-B");
    EXPECT_EQ(probeA->screenWidth, 300);
    EXPECT_EQ(probeB->screenWidth, 400);
    EXPECT_EQ(probeA->device, &settingA.device);
    EXPECT_EQ(probeB->device, &settingB.device);
    EXPECT_EQ(logA.Count("frame of A"), 2);
    EXPECT_FALSE(logA.Contains("frame of B"));
    EXPECT_EQ(logB.Count("frame of B"), 1);
    EXPECT_FALSE(logB.Contains("frame of A"));

    // Each engine claimed its own single instance; between frames the last one made is current.
    EXPECT_EQ(Probe::Instance.Get(), probeB.Get());
    a.MakeCurrent();
    EXPECT_EQ(Probe::Instance.Get(), probeA.Get());
    EXPECT_EQ(Screen::width(), 300);
}

/// stderr as a string for the life of the scope.
class StderrText {
public:
    StderrText() : kept_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~StderrText() { std::cerr.rdbuf(kept_); }
    StderrText(const StderrText&) = delete;             // deleted on purpose: one redirection
    StderrText& operator=(const StderrText&) = delete;  // deleted on purpose
    std::string Take() {
        std::string out = text_.str();
        text_.str("");
        return out;
    }

private:
    std::ostringstream text_;
    std::streambuf* kept_;
};

/// Which of `folders` holds a file, as "kept in 0" and the like; then empties them all.
std::string HolderOf(const std::filesystem::path (&folders)[2]) {
    std::string kept;
    for (int e : {0, 1})
        if (!std::filesystem::is_empty(folders[e])) kept += "kept in " + std::to_string(e);
    for (const auto& folder : folders)
        for (const auto& file : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(file);
    return kept;
}

TEST(EngineContext, TwoEnginesKeepTheirOwnValuesOfEveryStaticTheGameReaches) {
    StderrText stderrText;
    engine::testing::TempFolder noFonts, savesA, savesB, logsA, logsB, dataA, dataB;
    MemoryPreferenceStore storeA, storeB;
    const std::filesystem::path saves[] = {savesA.Path(), savesB.Path()};
    const std::filesystem::path logs[] = {logsA.Path(), logsB.Path()};
    const std::filesystem::path data[] = {dataA.Path(), dataB.Path()};
    MemoryPreferenceStore* stores[] = {&storeA, &storeB};
    std::string opened;
    Ref<ImmediateGui> guis[2];
    std::string jsonLogged;
    // What each engine's draws must be: generators seeded as the engines seed theirs.
    Random::Generator expectedDraws[] = {Random::Generator(11), Random::Generator(12)};
    unsigned long long firstColliderIds[2] = {};

    Engine a;
    Engine b;  // made while `a` is current
    Engine* engines[] = {&a, &b};

    // Each row: what engine 0 and engine 1 choose, and what the game code of engine `e` then
    // sees.
    struct Row {
        const char* what;
        std::function<void(int e)> choose;
        std::function<std::string(int e)> seen;
        std::string seenBy[2];
    };
    const Row rows[] = {
        {"stderr's log level",
         [](int e) { Log::SetStderrLevel(e == 0 ? LogLevel::Error : LogLevel::Info); },
         [&](int) {
             stderrText.Take();
             Log::Info("probe");
             return stderrText.Take();
         },
         {"", "probe\n"}},
        {"the font faces",
         [&](int e) {
             FontSource::Use(std::make_shared<FontFolders>(
                 std::vector{e == 0 ? noFonts.Path() : FontFolders::GameFolders().front()}));
         },
         [&](int) {
             const bool drawn =
                 EngineContext::Current().Own<TextCache>().Get("Slipway", 20, true, 0) != nullptr;
             stderrText.Take();  // the line about the missing fonts
             return std::string(drawn ? "text" : "no text");
         },
         {"no text", "text"}},
        {"the folder of damaged saves",
         [&](int e) {
             PlayerPrefs::Use(stores[e]);
             slipway::LevelsDBController::SetDataFolder(saves[e]);
         },
         [&](int) {
             PlayerPrefs::SetString(slipway::LevelsDBController::kSaveKey, "{damaged");
             slipway::LevelsDB db;
             slipway::LevelsDBController::LoadDb(db);
             stderrText.Take();  // the line about the damaged save
             return HolderOf(saves);
         },
         {"kept in 0", "kept in 1"}},
        {"the level number",
         [](int e) { slipway::BetweenScenes::indexer(5 + e); },
         [](int) { return std::to_string(slipway::BetweenScenes::index); },
         {"5", "6"}},
        {"the records loaded",
         [](int e) {
             slipway::LevelsDBController::levels = std::vector<slipway::Level>();
             slipway::LevelsDB db;
             slipway::LevelsDBController::AddMissingRecords(db, 1 + e);
             slipway::LevelsDBController::Load(db);
         },
         [](int) {
             return std::to_string(
                 std::vector<slipway::Level>(slipway::LevelsDBController::levels).size());
         },
         {"1", "2"}},
        {"the last grid made",
         [&](int e) {
             engines[e]->CreateObject("grid")->AddComponent<slipway::GeneratorMatrix>()->width =
                 7 + e;
         },
         [](int) { return std::to_string(slipway::GeneratorMatrix::matrix->width); },
         {"7", "8"}},
        {"the log file",
         [&](int e) { slipway::GameLog::LOGPATH = (logs[e] / "GameLog.log").string(); },
         [&](int) {
             slipway::GameLog::Log("probe");
             return HolderOf(logs);
         },
         {"kept in 0", "kept in 1"}},
        {"the JSON helpers' file log",
         [&](int e) {
             slipway::JSON::fileLog = [&jsonLogged, e](const std::string&) {
                 jsonLogged = "logged by " + std::to_string(e);
             };
         },
         [&](int) {
             jsonLogged.clear();
             slipway::JSON::To(slipway::Level{});
             return jsonLogged;
         },
         {"logged by 0", "logged by 1"}},
        {"the random generator",
         [](int e) { Random::InitState(11 + e); },
         [&](int e) {
             // Drawn in turn, each engine's numbers follow its own seed.
             const int32_t drawn = Random::Range(0, 1000000);
             const int32_t expected = static_cast<int32_t>(
                 std::uniform_int_distribution<int64_t>(0, 999999)(expectedDraws[e]));
             return std::string(drawn == expected ? "as seeded" : "moved by the other engine");
         },
         {"as seeded", "as seeded"}},
        {"the seed of clock-seeded generators",
         [](int e) { Random::SeedClockSources(100 + e); },
         [](int) { return std::to_string(Random::NewClockSeeded()()); },
         {std::to_string(Random::Generator(100)()), std::to_string(Random::Generator(101)())}},
        {"the collider ids",
         [&](int e) {
             firstColliderIds[e] =
                 engines[e]->CreateObject("trigger")->AddComponent<Collider2D>()->id();
         },
         [&](int e) { return std::to_string(firstColliderIds[e]); },
         {"1", "1"}},
        {"the data folder and whether it can be written",
         [&](int e) { Application::SetPersistentDataPath(data[e]); },
         [&](int e) {
             // Chosen here, not with the folder, so that the log file above is still written;
             // by engine 1, so that engine 0 (its parent) shows it keeps its own.
             if (e == 1) Application::SetPersistentDataUnwritable();
             const auto folder = Application::persistentDataPath();
             return std::string(folder == data[0]   ? "0"
                                : folder == data[1] ? "1"
                                                    : "?") +
                    (Application::persistentDataWritable() ? "" : " unwritable");
         },
         {"0", "1 unwritable"}},
        {"the link opener",
         [&](int e) {
             UrlOpener::SetRunner(
                 [&opened, e](const std::string&, const std::vector<std::string>&) {
                     opened = "opened by " + std::to_string(e);
                     return true;
                 });
         },
         [&](int) {
             opened.clear();
             UrlOpener::Open("https://example.org/");
             return opened;
         },
         {"opened by 0", "opened by 1"}},
        {"the immediate-mode pass",
         [&](int e) { guis[e] = engines[e]->CreateObject("gui")->AddComponent<ImmediateGui>(); },
         [&](int e) {
             // The other engine's pass calls into this engine: here there is no pass running.
             std::string shown;
             guis[1 - e]->onGui = [&] {
                 shown = Gui::current() ? "in a pass" : "none";
                 engines[e]->MakeCurrent();
                 shown += Gui::current() ? ", then in a pass" : ", then none";
                 engines[1 - e]->MakeCurrent();
             };
             GuiEvent repaint;
             guis[1 - e]->Dispatch(repaint);
             return shown;
         },
         {"in a pass, then none", "in a pass, then none"}},
    };

    for (const Row& row : rows)
        for (int e : {0, 1}) {
            engines[e]->MakeCurrent();
            row.choose(e);
        }
    for (const Row& row : rows)
        for (int e : {1, 0, 1}) {
            engines[e]->MakeCurrent();
            EXPECT_EQ(row.seen(e), row.seenBy[e]) << row.what << " of engine " << e;
        }
}

TEST(EngineContext, WhatWasChosenBeforeTheEngineCountsUntilTheEngineChoosesItsOwn) {
    MemoryPreferenceStore before, own;
    PlayerPrefs::Use(&before);  // as the game starts: the store first, then the engine
    {
        Engine engine;
        EXPECT_EQ(&PlayerPrefs::Store(), &before);
        PlayerPrefs::Use(&own);
        EXPECT_EQ(&PlayerPrefs::Store(), &own);
    }
    // The engine is gone, and with it its choice.
    EXPECT_EQ(&PlayerPrefs::Store(), &before);
    PlayerPrefs::Use(nullptr);
    EXPECT_THROW(PlayerPrefs::Store(), NullReferenceError);
}

}  // namespace
