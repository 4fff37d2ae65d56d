// bus_spy.h: a controller that writes down every broadcast it hears, and a bare scene around Main.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/AbstractController.h"
#include "game/core/Main.h"
#include "game/core/Models.h"

namespace slipway::testing {

/// One delivery as a spy saw it.
struct Heard {
    std::string who;
    GameEvents ev;
    const engine::Component* target;
    Payload data;         // a copy: a Board inside still points at the sender's Board
    const Payload* sent;  // the array the broadcast handed over
};

inline const char* EventName(GameEvents ev) {
    static const char* const names[] = {"GameOver",    "GameStarted",   "GamePaused",
                                        "GameResumed", "MapStarted",    "MapSucceed",
                                        "MapSkipped",  "LoadMap",       "SpawnPlayer",
                                        "MovePlayer",  "ShowWinScreen", "GeneratorLoadMap"};
    return names[static_cast<int>(ev)];
}

/// "who Event [0,4]": integer payloads written out, for comparing whole delivery orders.
inline std::string Text(const Heard& h) {
    std::string text = h.who + " " + EventName(h.ev);
    if (h.data.size() == 0) return text;
    text += " [";
    for (size_t i = 0; i < h.data.size(); ++i) {
        if (i) text += ",";
        try {
            text += std::to_string(h.data.Int(i));
        } catch (const engine::InvalidCastError&) {
            text += "?";
        }
    }
    return text + "]";
}

inline std::vector<std::string> Texts(const std::vector<Heard>& heard, const char* only = nullptr) {
    std::vector<std::string> texts;
    for (const Heard& h : heard)
        if (!only || std::string(EventName(h.ev)) == only) texts.push_back(Text(h));
    return texts;
}

/// Records every delivery into `heard`; `onHeard` lets a test act from inside a broadcast.
class Spy : public AbstractController {
public:
    std::string name = "spy";
    std::vector<Heard>* heard = nullptr;
    std::function<void(GameEvents, const Payload&)> onHeard;

    void OnNotification(GameEvents ev, const engine::Component* target,
                        const Payload& data) override {
        if (heard) heard->push_back({name, ev, target, data, &data});
        if (onHeard) onHeard(ev, data);
    }
};

/// A scene with only Main and its Models; controllers are added one by one and register in
/// that order.
class BusScene {
public:
    BusScene() {
        root = engine.CreateObject("Main");
        main = root->AddComponent<Main>();
        models = root->CreateChild("Models")->AddComponent<Models>();
    }
    /// A controller of type T on a new child of Main's object.
    template <class T>
    engine::Ref<T> Add(const std::string& objectName) {
        return root->CreateChild(objectName)->AddComponent<T>();
    }
    engine::Ref<Spy> AddSpy(const std::string& spyName) {
        auto spy = Add<Spy>(spyName);
        spy->name = spyName;
        spy->heard = &heard;
        return spy;
    }
    std::vector<std::string> Texts(const char* only = nullptr) const {
        return testing::Texts(heard, only);
    }

    engine::Engine engine;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<Main> main;
    engine::Ref<Models> models;
    std::vector<Heard> heard;
};

}  // namespace slipway::testing
