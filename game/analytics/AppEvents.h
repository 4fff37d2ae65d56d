// AppEvents.h: the game's own app-events client: initialise, report activations, log events.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Engine;
}

namespace slipway {

/// A parameter value keeps its type all the way to the outbox: a 32-bit integer, a 64-bit
/// float or a string.
using AppEventValue = std::variant<int32_t, double, std::string>;
/// Parameters in the order they were inserted.
using AppEventParameters = std::vector<std::pair<std::string, AppEventValue>>;

/// The client of one engine, reached through static calls that take the engine. It needs no
/// network: every activation and event is appended to a local outbox, one JSON object a line,
/// for an uploader to send later. Nothing personal is recorded. Main thread only.
class AppEvents {
public:
    AppEvents() = delete;  // deleted on purpose: static operations only

    /// True once an initialisation has completed in this run.
    static bool IsInitialized(engine::Engine& engine);
    /// Starts initialising; `onInitComplete` runs once, on a later frame, on the main thread.
    /// Every call brings its own callback, and each one runs.
    static void Init(engine::Engine& engine, std::function<void()> onInitComplete);
    /// Records an app activation.
    static void ActivateApp(engine::Engine& engine);
    /// Records an event with its parameters; `valueToSum` is written only when present.
    static void LogAppEvent(engine::Engine& engine, const std::string& name,
                            std::optional<float> valueToSum, const AppEventParameters& parameters);

    /// Where the records go: "analytics-outbox.jsonl" in the data folder unless set here first
    /// (tests), before any other call for this engine.
    static void SetOutbox(engine::Engine& engine, std::filesystem::path outbox);
    static std::filesystem::path Outbox(engine::Engine& engine);
};

/// The client's state, on a persistent object of its own ("AppEvents") that the first call
/// makes: its per-frame handler completes the initialisations asked for on earlier frames.
class AppEventsClient : public engine::Component {
public:
    std::filesystem::path outbox;
    bool initialized = false;

    void OnFrame() override;
    void RequestInit(std::function<void()> onInitComplete);
    /// Appends one record; a failed append is a warning in the debug log, never the caller's error.
    /// Nothing is appended when the data folder could not be made (engine::Application).
    void Append(const std::string& jsonLine) const;

private:
    struct Pending {
        std::function<void()> callback;
        long long askedInFrame = 0;
    };
    std::vector<Pending> pending_;
};

}  // namespace slipway
