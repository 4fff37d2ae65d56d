// AppEvents.cpp: the client object, deferred initialisation and the outbox lines.
#include "game/analytics/AppEvents.h"

#include <chrono>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/HandlerGuard.h"
#include "engine/core/Log.h"
#include "engine/core/PrivateFiles.h"
#include "engine/json/Json.h"

namespace slipway {
namespace {
// Each static call reaches the engine's client component through Client, which makes it on first
// use, so even a plain query such as IsInitialized creates the object. Activations and events
// become one line of JSON and are appended to the outbox at once, whether or not initialisation
// has completed. Initialisation itself is a queue: RequestInit stores the callback with the
// current frame number, and OnFrame runs it once the frame count has moved on.
constexpr const char* kClientObject = "AppEvents";

// Matches by name and component among the persistent roots and skips destroyed ones, so a lost
// client is replaced by a new one that is not yet initialised. A path passed in overwrites the
// outbox either way; without one, an existing client keeps its own.
AppEventsClient& Client(engine::Engine& engine,
                        std::optional<std::filesystem::path> outbox = std::nullopt) {
    for (auto& root : engine.persistentScene().roots())
        if (!root->IsDestroyed() && root->name == kClientObject)
            if (auto client = root->GetComponent<AppEventsClient>()) {
                if (outbox) client->outbox = *outbox;
                return *client;
            }
    engine::Ref<engine::SceneObject> object = engine.CreateObject(kClientObject);
    engine.DontDestroyOnLoad(*object);
    auto client = object->AddComponent<AppEventsClient>();
    client->outbox =
        outbox ? *outbox : engine::Application::persistentDataPath() / "analytics-outbox.jsonl";
    return *client;
}

/// UTC to the second, as an uploader wants it: "2026-12-24T08:41:07Z".
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // strftime returns the number of characters written, 20 for this format, and that count
    // becomes the string's length.
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc));
}

engine::Json Record(const char* type) {
    engine::Json record;
    record["time"] = UtcNow();
    record["type"] = type;
    return record;
}
}  // namespace

bool AppEvents::IsInitialized(engine::Engine& engine) { return Client(engine).initialized; }

void AppEvents::Init(engine::Engine& engine, std::function<void()> onInitComplete) {
    Client(engine).RequestInit(std::move(onInitComplete));
}

void AppEvents::ActivateApp(engine::Engine& engine) {
    Client(engine).Append(engine::JsonText(Record("activation")));
}

void AppEvents::LogAppEvent(engine::Engine& engine, const std::string& name,
                            std::optional<float> valueToSum, const AppEventParameters& parameters) {
    engine::Json record = Record("event");
    record["name"] = name;
    if (valueToSum) record["valueToSum"] = *valueToSum;
    engine::Json values = engine::Json::object();
    // The visitor assigns the alternative actually held, so an int32_t is stored as an integer and
    // a double as a float. A repeated key keeps its last value.
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](const auto& v) { values[key] = v; }, value);
    record["parameters"] = std::move(values);
    Client(engine).Append(engine::JsonText(record));
}

void AppEvents::SetOutbox(engine::Engine& engine, std::filesystem::path outbox) {
    Client(engine, std::move(outbox));
}

std::filesystem::path AppEvents::Outbox(engine::Engine& engine) { return Client(engine).outbox; }

void AppEventsClient::RequestInit(std::function<void()> onInitComplete) {
    pending_.push_back({std::move(onInitComplete), engine().clock().frameCount()});
}

void AppEventsClient::OnFrame() {
    const long long frame = engine().clock().frameCount();
    std::vector<Pending> due;
    // Due requests leave pending_ before any callback runs, so a callback may call RequestInit
    // without disturbing the loop. A request made in frame 10 stays queued while the count is 10
    // and runs at 11.
    std::erase_if(pending_, [&](Pending& p) {
        if (p.askedInFrame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        // Set before the callback, so IsInitialized is already true inside it.
        initialized = true;
        if (p.callback) engine::GuardedCall(*this, "InitComplete", p.callback);
    }
}

void AppEventsClient::Append(const std::string& jsonLine) const {
    if (!engine::Application::persistentDataWritable()) return;
    // What the player did is theirs: the outbox is readable by this account alone.
    if (!engine::AppendToPrivateFile(outbox, jsonLine + '\n'))
        engine::Log::Warning("app events: cannot append to \"" + outbox.string() +
                             "\"; the record is lost");
}

}  // namespace slipway
