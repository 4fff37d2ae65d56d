// FacebookControllerTest.cpp: the analytics bridge's start-up and resume lines, one controller
// per run, and the events as the app-events client records them in its outbox.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/analytics/AppEvents.h"
#include "game/analytics/FacebookController.h"
#include "game/util/GameLog.h"
#include "tests/support/store_temp_folder.h"

namespace slipway {
namespace {

using engine::testing::ReadFile;
using engine::testing::TempFolder;

/// A scene that carries the controller, with the log file and the outbox in a fresh folder.
class Analytics : public ::testing::Test {
protected:
    // Both paths must be set before "Start" loads, because loading creates the controller and its
    // output has to land in the fresh folder.
    Analytics() : savedLog_(GameLog::LOGPATH) {
        GameLog::LOGPATH = (folder / "GameLog.log").string();
        AppEvents::SetOutbox(engine, folder / "analytics-outbox.jsonl");
        engine.LoadSceneNow("Start");
    }
    // The body runs before the members are destroyed, so the log path is restored while the engine
    // still exists.
    ~Analytics() override { GameLog::LOGPATH = savedLog_; }

    /// The messages of the log file, without their bracketed fields.
    std::vector<std::string> LogMessages() const {
        // Keeps what follows the first "] " of each line, so the tests compare messages without
        // depending on the bracketed part.
        std::vector<std::string> messages;
        std::istringstream text(ReadFile(GameLog::LOGPATH.Get()));
        for (std::string line; std::getline(text, line);)
            messages.push_back(line.substr(line.find("] ") + 2));
        return messages;
    }
    // The outbox holds one JSON record per line. It is read afresh on each call, so a vector taken
    // earlier does not show later events.
    std::vector<engine::Json> Outbox() const {
        std::vector<engine::Json> records;
        std::istringstream text(ReadFile(folder / "analytics-outbox.jsonl"));
        for (std::string line; std::getline(text, line);)
            records.push_back(engine::ParseJson(line));
        return records;
    }
    int Activations() const {
        int n = 0;
        for (auto& r : Outbox()) n += r["type"] == "activation" ? 1 : 0;
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1 / 60.f);
    }

    // Declared before the engine, so the folder exists first and is destroyed after it.
    TempFolder folder;
    // Each load of "Start" creates another controller object, which is how a duplicate arises.
    // "Other" creates nothing, so a controller found there must have survived the load.
    engine::Engine engine{
        {{"Start",
          [](engine::Engine& e) {
              e.CreateObject("FacebookController")->AddComponent<FacebookController>();
          }},
         {"Other", [](engine::Engine&) {}}}};

private:
    std::string savedLog_;
};

const std::vector<std::string> kAwake = {"Awake: Facebook initialized now",
                                         "Awake: Facebook app activated",
                                         "Awake: Facebook done: True"};

// The fixture has already loaded the scene, but the client finishes initialising only on a later
// frame, so the log starts empty. The five further frames show that start-up does not repeat.
TEST_F(Analytics, StartUpWritesThreeLinesOnceTheClientHasInitialisedOnALaterFrame) {
    EXPECT_TRUE(LogMessages().empty()) << "nothing before initialisation has finished";
    EXPECT_FALSE(AppEvents::IsInitialized(engine));
    Frames(1);
    EXPECT_TRUE(AppEvents::IsInitialized(engine));
    EXPECT_EQ(LogMessages(), kAwake);
    EXPECT_EQ(Activations(), 1);
    Frames(5);
    EXPECT_EQ(LogMessages().size(), 3u);

    // It survives scene loads.
    engine.LoadSceneNow("Other");
    EXPECT_TRUE(FacebookController::Instance);
}

// No frame runs after SetPaused(false): once the client is initialised, the resume is handled
// within the call. The total of 2 is the start-up activation plus the resume.
TEST_F(Analytics, APauseWritesNothingAndAResumeReportsOneMoreActivation) {
    Frames(1);
    engine.SetPaused(true);
    EXPECT_EQ(LogMessages(), kAwake);
    engine.SetPaused(false);
    std::vector<std::string> expected = kAwake;
    for (const char* line : {"PAUSE: Facebook was initialized", "PAUSE: Facebook app activated",
                             "PAUSE: Facebook done: True"})
        expected.push_back(line);
    EXPECT_EQ(LogMessages(), expected);
    EXPECT_EQ(Activations(), 2);
}

TEST_F(Analytics, AResumeBeforeTheClientIsReadyAsksAgainAndBothCallbacksComplete) {
    // The resume comes before the first frame, while the start-up request is still waiting. Both
    // are answered on that one frame in the order they were asked, and the resume says
    // "initialized now" instead of "was initialized".
    engine.SetPaused(false);
    Frames(1);
    std::vector<std::string> expected = kAwake;
    for (const char* line : {"PAUSE: Facebook initialized now", "PAUSE: Facebook app activated",
                             "PAUSE: Facebook done: True"})
        expected.push_back(line);
    EXPECT_EQ(LogMessages(), expected);
    EXPECT_EQ(Activations(), 2);
}

TEST_F(Analytics, ASecondControllerGivesWayBeforeItLogsOrInitialises) {
    Frames(1);
    engine.LoadSceneNow("Start");  // the scene that carries it loads again
    engine::Ref<engine::SceneObject> second = engine.FindByName("FacebookController");
    // These frames give a second controller time to initialise if it had asked to. The unchanged
    // log and the single activation show that it never did.
    Frames(3);
    EXPECT_EQ(LogMessages(), kAwake);
    EXPECT_EQ(Activations(), 1);
    EXPECT_EQ(engine.FindObjectsOfType<FacebookController>().size(), 1u);
    engine.SetPaused(false);
    // Two surviving controllers would each report the resume and bring the total to 3.
    EXPECT_EQ(Activations(), 2) << "one controller answers a resume";
}

TEST_F(Analytics, EventsReachTheOutboxWithTheirNamesAndTypedParametersInOrder) {
    Frames(1);
    FacebookController& fb = *FacebookController::Instance;
    fb.LogLevelCompleteEvent(3, 120);
    fb.LogBossterGettedEvent("magnet", 2.0);
    fb.LogAdCanceledEvent("menu", "rewarded");
    const auto records = Outbox();
    // The start-up activation is record 0, so the three events follow at 1 to 3.
    ASSERT_EQ(records.size(), 4u);

    const engine::Json& complete = records[1];
    EXPECT_EQ(complete["type"], "event");
    EXPECT_EQ(complete["name"], "LevelComplete");
    EXPECT_FALSE(complete.contains("valueToSum"));
    EXPECT_EQ(complete["parameters"].dump(), R"({"level_id":3,"score":120})");
    // The number's kind is checked as well as its text: level and score are written as integers,
    // while the booster's value keeps its decimal point.
    EXPECT_TRUE(complete["parameters"]["score"].is_number_integer());
    EXPECT_TRUE(std::string(complete["time"]).ends_with("Z"));

    EXPECT_EQ(records[2]["parameters"].dump(), R"({"booster_name":"magnet","value":2.0})")
        << "a float stays a float";
    EXPECT_EQ(records[3]["name"], "AdCanceled");
    EXPECT_EQ(records[3]["parameters"].dump(), R"({"source":"menu","type":"rewarded"})");
}

TEST_F(Analytics, AnOutboxThatCannotBeWrittenLosesTheRecordWithAWarning) {
    Frames(1);
    // The folder "missing" is never created, so the file cannot be opened. The switch comes after
    // the first frame, so the start-up activation is not affected.
    AppEvents::SetOutbox(engine, folder / "missing" / "outbox.jsonl");
    engine::LogCapture log;
    EXPECT_NO_THROW(FacebookController::Instance->LogLevelFailedEvent(2));
    EXPECT_TRUE(log.Contains("missing/outbox.jsonl"));
}

TEST_F(Analytics, ALogFileThatCannotBeWrittenStopsNoActivation) {
    // Replaces the fixture's path before anything has been logged, so the start-up lines fail too.
    GameLog::LOGPATH = folder.Path().string();  // a folder: every line fails
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(Activations(), 1) << "the start-up, though its log lines are lost";
    engine.SetPaused(false);
    EXPECT_EQ(Activations(), 2) << "a resume";
    // Start-up and resume write three lines each and all six fail, yet only the first failure is
    // reported.
    ASSERT_EQ(log.Lines().size(), 1u) << "one warning, and no error from any handler";
    EXPECT_NE(log.Lines()[0].text.find("cannot be written"), std::string::npos);
}

}  // namespace
}  // namespace slipway
