// EngineInstance.h: a class's static single instance, kept per engine.
#pragma once

#include <cstddef>

#include "engine/core/EngineContext.h"
#include "engine/core/Ref.h"

namespace engine {

/// Reads like the `Ref<T>` it stands for (`Instance->db`, `if (Instance)`, `Instance = ...`),
/// but each engine has its own: reads and writes go to the current engine's context.
template <class T>
class EngineInstance {
public:
    EngineInstance() = default;
    // Not copied: a copy would forward too, where `auto x = Instance` means to keep the Ref.
    EngineInstance(const EngineInstance&) = delete;
    EngineInstance& operator=(const Ref<T>& instance) {
        Slot() = instance;
        return *this;
    }
    operator Ref<T>() const { return Slot(); }  // NOLINT: reads as the Ref it forwards to
    T* operator->() const { return Slot().operator->(); }
    T& operator*() const { return *Slot(); }
    explicit operator bool() const { return static_cast<bool>(Slot()); }
    T* Get() const { return Slot().Get(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Slot() == other;
    }
    bool operator==(std::nullptr_t) const { return Slot() == nullptr; }

private:
    struct Kept {
        Ref<T> instance;
    };
    static Ref<T>& Slot() { return EngineContext::Current().Own<Kept>().instance; }
};

}  // namespace engine
