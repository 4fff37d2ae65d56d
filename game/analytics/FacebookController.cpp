// FacebookController.cpp: start-up and resume lines, and one operation per analytics event.
#include "game/analytics/FacebookController.h"

#include "engine/core/Engine.h"
#include "game/analytics/AppEvents.h"
#include "game/util/GameLog.h"
#include "game/util/SingleInstance.h"

namespace slipway {

// Reports an activation at creation and on resume, and turns each named game event into one
// AppEvents record. OnCreate and OnPause both lead to StartUp, which activates at once when the
// client is initialised and otherwise leaves a callback that activates on a later frame. The event
// methods do not wait for that: their records are written straight away.
engine::EngineInstance<FacebookController> FacebookController::Instance;

void FacebookController::OnCreate() {
    if (!ClaimSingleInstance(Instance, *this)) return;
    engine().DontDestroyOnLoad(sceneObject());
    StartUp("Awake: ");
}

void FacebookController::OnPause(bool paused) {
    // A component that is not the run's Instance stays silent here, so one resume is not reported
    // by two controllers.
    if (paused || Instance.Get() != this) return;
    StartUp("PAUSE: ");
}

void FacebookController::StartUp(const std::string& prefix) {
    if (AppEvents::IsInitialized(engine())) {
        GameLog::Log(prefix + "Facebook was initialized");
        Activate(prefix);
        return;
    }
    // The callback runs on a later frame, when this component may be gone, so it holds a Ref and
    // tests it instead of capturing this. The prefix is captured by value because the caller's
    // string ends with the call.
    engine::Ref<FacebookController> me = self<FacebookController>();
    AppEvents::Init(engine(), [me, prefix] {
        if (!me) return;
        GameLog::Log(prefix + "Facebook initialized now");
        me->Activate(prefix);
    });
}

void FacebookController::Activate(const std::string& prefix) {
    AppEvents::ActivateApp(engine());
    GameLog::Log(prefix + "Facebook app activated");
    facebookDone = true;
    GameLog::Log(prefix + "Facebook done: " + (facebookDone ? "True" : "False"));
}

// Entering level 5 gives a record named "LevelEntered" whose parameters are {"level_id": 5}; with
// std::nullopt the record has no valueToSum key at all.
void FacebookController::LogLevelEnteredEvent(int32_t level_id) {
    AppEvents::LogAppEvent(engine(), "LevelEntered", std::nullopt, {{"level_id", level_id}});
}

void FacebookController::LogLevelCompleteEvent(int32_t level_id, int32_t score) {
    AppEvents::LogAppEvent(engine(), "LevelComplete", std::nullopt,
                           {{"level_id", level_id}, {"score", score}});
}

void FacebookController::LogLevelFailedEvent(int32_t level_id) {
    AppEvents::LogAppEvent(engine(), "LevelFailed", std::nullopt, {{"level_id", level_id}});
}

void FacebookController::LogGameExitEvent(int32_t level_id) {
    AppEvents::LogAppEvent(engine(), "GameExit", std::nullopt, {{"level_id", level_id}});
}

// The double keeps its fraction in the record, so a value of 1.5 is not cut to 1.
void FacebookController::LogBossterGettedEvent(const std::string& booster_name, double value) {
    AppEvents::LogAppEvent(engine(), "BoosterGetted", std::nullopt,
                           {{"booster_name", booster_name}, {"value", value}});
}

void FacebookController::LogSnowballBoughtEvent(int32_t count) {
    AppEvents::LogAppEvent(engine(), "SnowballBought", std::nullopt, {{"count", count}});
}

void FacebookController::LogAdCanceledEvent(const std::string& source, const std::string& type) {
    AppEvents::LogAppEvent(engine(), "AdCanceled", std::nullopt,
                           {{"source", source}, {"type", type}});
}

void FacebookController::LogAdCompletedEvent(const std::string& source, const std::string& type) {
    AppEvents::LogAppEvent(engine(), "AdCompleted", std::nullopt,
                           {{"source", source}, {"type", type}});
}

}  // namespace slipway
