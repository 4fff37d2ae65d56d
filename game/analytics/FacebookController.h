// FacebookController.h: the analytics bridge: starts the app-events client, reports activations
// at start-up and on every resume, and offers the game's named events.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Ref.h"

namespace slipway {

/// Persistent. One per run: a second creation (a scene that carries it loading again) destroys
/// its own object before it logs or initialises anything, so no activation is reported twice.
/// Start-up progress goes to the log file (GameLog).
class FacebookController : public engine::Component {
public:
    /// The run's controller, or absent.
    static engine::EngineInstance<FacebookController> Instance;

    /// Stays across scene loads; initialises the client, or reports an activation when it is ready.
    void OnCreate() override;
    /// On a resume (not a pause), the same as the creation, with "PAUSE: " lines.
    void OnPause(bool paused) override;

    void LogLevelEnteredEvent(int32_t level_id);
    void LogLevelCompleteEvent(int32_t level_id, int32_t score);
    void LogLevelFailedEvent(int32_t level_id);
    void LogGameExitEvent(int32_t level_id);
    void LogBossterGettedEvent(const std::string& booster_name, double value);
    void LogSnowballBoughtEvent(int32_t count);
    void LogAdCanceledEvent(const std::string& source, const std::string& type);
    void LogAdCompletedEvent(const std::string& source, const std::string& type);

private:
    /// Activates at once when the client is ready, else initialises and activates on completion.
    void StartUp(const std::string& prefix);
    void Activate(const std::string& prefix);
    bool facebookDone = false;
};

}  // namespace slipway
