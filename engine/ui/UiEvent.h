// UiEvent.h: a list of listeners that a widget calls, each guarded against the others' errors.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/HandlerGuard.h"

namespace engine {

/// Listeners bound by the scene designer (persistent) run first, then those added at run
/// time, each in the order added. An error in one is logged and the rest still run.
/// Listeners added or removed during `Invoke` take effect from the next call.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    explicit UiEvent(std::string label = "UiEvent") : label_(std::move(label)) {}

    /// A run-time listener; returns its id for RemoveListener.
    int AddListener(Listener listener) { return Add(std::move(listener), false); }
    /// A listener bound by the scene designer; RemoveAllListeners leaves it.
    int AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every run-time listener (designer-bound ones stay).
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }
    int persistentListenerCount() const {
        int n = 0;
        for (auto& e : entries_) n += e.persistent ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (bool persistent : {true, false})
            for (auto& e : snapshot)
                if (e.persistent == persistent)
                    GuardedCall(label_, "listener", [&] { e.listener(args...); });
    }

private:
    struct Entry {
        int id;
        bool persistent;
        Listener listener;
    };
    int Add(Listener listener, bool persistent) {
        entries_.push_back({nextId_, persistent, std::move(listener)});
        return nextId_++;
    }
    std::string label_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
