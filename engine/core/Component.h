// Component.h: the base of every behaviour attached to a scene object, with the engine's handlers.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
class Engine;
class SceneObject;
class Transform;

/// Handlers are called by the engine at documented points (see docs/architecture.md):
/// creation and enable when the component is created on an active object, start before its
/// first frame, per-frame each frame while it is enabled and its object active.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;
    Component(const Component&) = delete;             // deleted on purpose: identity matters
    Component& operator=(const Component&) = delete;  // deleted on purpose

    // The handlers.
    virtual void OnCreate() {}                        ///< creation handler (once)
    virtual void OnEnable() {}                        ///< each time it becomes enabled
    virtual void OnDisable() {}                       ///< each time it stops being enabled
    virtual void OnStart() {}                         ///< before its first frame
    virtual void OnFrame() {}                         ///< per-frame handler
    virtual void OnContact(Collider2D& /*other*/) {}  ///< a 2D trigger was entered
    virtual void OnPause(bool /*paused*/) {}          ///< the app was paused or resumed
    virtual void OnDestroyed() {}                     ///< the component is being destroyed
    virtual void OnApplicationQuit() {}               ///< the app is quitting (its run ends)
    /// The player asked to end the run (closed the window): false keeps it going, and the
    /// component asks the player itself (Engine::EndRun ends it later).
    virtual bool OnQuitAsked() { return true; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// The object this component is on; a null-reference error for a free-standing component.
    SceneObject& sceneObject() const;
    Ref<SceneObject> sceneObjectRef() const;
    bool HasSceneObject() const { return owner_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;

    /// Starts a routine on this component and runs it to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const;

    /// Its place in the order in which its engine's components were made (from 1).
    unsigned long long creationIndex() const { return creationIndex_; }

    /// "TypeName on ObjectName", for log lines.
    std::string DescribeForLog() const;
    template <class T>
    Ref<T> self() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // the enable handler ran and no disable followed
    unsigned long long creationIndex_ = 0;
};

/// Whether components of type T have a start or per-frame handler of their own (or of a base
/// class between T and Component). The engine visits only those in each frame.
template <class T>
constexpr bool HasFrameHandlers() {
    return !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()> ||
           !std::is_same_v<decltype(&T::OnStart), void (Component::*)()>;
}

/// `c` as a T when its own type is or derives from T, else nullptr. Each type's answer is worked
/// out once (by dynamic_cast) and then looked up: the canvas asks it of every component of
/// every object in every frame, and dynamic_cast compares the classes' names to answer.
template <class T, class C>
T* ComponentAs(C* c) {
    static_assert(std::is_base_of_v<Component, std::remove_const_t<C>> &&
                  std::is_base_of_v<Component, std::remove_const_t<T>>);
    if (!c) return nullptr;
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*c);
    for (const auto& [seen, is] : known)
        if (seen == type) return is ? static_cast<T*>(c) : nullptr;
    T* t = dynamic_cast<T*>(c);
    known.emplace_back(type, t != nullptr);
    return t;
}

}  // namespace engine

// The scene object's definition completes Component::GetComponent for every includer.
#include "engine/core/SceneObject.h"
