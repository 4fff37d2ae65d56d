// SceneObject.h: a node of a scene: name, tag, active flag, children, transform, components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;
class Scene;

class SceneObject : public EngineObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;             // deleted on purpose: identity matters
    SceneObject& operator=(const SceneObject&) = delete;  // deleted on purpose

    std::string name;
    std::string tag = "Untagged";

    Engine& engine() const { return engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// Activating runs the creation handler of components that never ran it, then enable handlers.
    void SetActive(bool active);

    // Hierarchy.
    Ref<SceneObject> parent() const { return Ref<SceneObject>(parent_.lock()); }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Child by position; out of range is an IndexOutOfRangeError.
    Ref<SceneObject> GetChild(int index) const;
    /// Child by name, or by path through children ("Closed/Price"); absent when not found.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Makes a new child object, last among the children.
    Ref<SceneObject> CreateChild(std::string childName);
    /// Moves this object under `newParent` (absent: to the scene's roots), keeping its local
    /// values.
    void SetParent(const Ref<SceneObject>& newParent);
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    /// This object and those below it whose own flag is on (and whose parents' are), depth
    /// first, parents before children; false once `visit` returned false, which stops it. Each
    /// child is held while it is visited, so a visit may add or remove objects.
    bool VisitActive(const std::function<bool(SceneObject&)>& visit);
    Ref<SceneObject> self() {
        return Ref<SceneObject>(std::static_pointer_cast<SceneObject>(shared_from_this()));
    }

    // Components.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(c, HasFrameHandlers<T>());
        return Ref<T>(c);
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : components_)
            if (T* t = ComponentAs<T>(c.get()); t && !c->IsDestroyed())
                return Ref<T>(std::shared_ptr<T>(c, t));
        return {};
    }
    /// First T on this object or its descendants, depth first; only active objects unless asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return {};
        if (auto t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return {};
    }
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed())
                out.emplace_back(t);
        for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// The scene this object belongs to (through its root).
    Scene* scene() const;

private:
    friend class Engine;
    friend class Scene;
    void Attach(const std::shared_ptr<Component>& component, bool hasFrameHandlers);
    /// Sets the kept activity in the hierarchy of this object and those below it.
    void KeepActivity(bool parentActive);
    void PropagateActivation(bool becameActive);
    void Detach(SceneObject& child);

    Engine& engine_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    // Own flag and every parent's: kept up to date by SetActive, CreateChild and SetParent, so
    // that a frame asks each component's object in one step, not by walking to the root.
    bool activeInHierarchy_ = true;
    std::weak_ptr<SceneObject> parent_;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return sceneObject().GetComponent<T>();
}

}  // namespace engine
