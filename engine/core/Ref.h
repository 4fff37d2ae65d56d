// Ref.h: counted weak handles to scene objects and components; a destroyed target reads as absent.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"

namespace engine {

/// Base of everything the engine can destroy: a destroyed target never dangles, it reads as absent.
class EngineObject : public std::enable_shared_from_this<EngineObject> {
public:
    virtual ~EngineObject() = default;
    /// True once the engine has destroyed this object (at the end of the frame of the request).
    bool IsDestroyed() const { return destroyed_; }

protected:
    friend class Engine;
    friend class SceneObject;
    bool destroyed_ = false;
};

/// A weak reference. Reading through an absent one (never set, or destroyed) is a
/// null-reference error; `if (ref)` tests presence.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.Lock()) {}

    /// The target, or nullptr when absent. Valid until the end of the current frame.
    T* Get() const {
        auto p = ptr_.lock();
        if (!p || p->IsDestroyed()) return nullptr;
        return p.get();
    }
    std::shared_ptr<T> Lock() const {
        auto p = ptr_.lock();
        return p && !p->IsDestroyed() ? p : nullptr;
    }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Same target (two absent references are equal).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(Lock()));
    }

private:
    T& Deref() const {
        T* p = Get();
        if (!p) throw NullReferenceError(std::string("absent reference to ") + typeid(T).name());
        return *p;
    }
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
