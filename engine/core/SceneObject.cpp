// SceneObject.cpp: hierarchy, activity and component attachment of a scene object.
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const auto p = parent_.lock();
    KeepActivity(!p || p->activeInHierarchy_);
    const bool after = activeInHierarchy();
    // Every flag below is right before the first handler runs, as a handler may ask any of them.
    if (before != after) PropagateActivation(after);
}

void SceneObject::KeepActivity(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;  // then it holds for everything below as well
    activeInHierarchy_ = now;
    for (auto& child : children_) child->KeepActivity(now);
}

void SceneObject::PropagateActivation(bool becameActive) {
    // Children whose own flag is off keep their state: nothing changes for them.
    if (!activeSelf_) return;
    for (auto& c : components_) {
        if (c->IsDestroyed()) continue;
        if (becameActive) {
            if (engine_.batchDepth_ == 0) engine_.Awaken(*c);
        } else {
            engine_.DisableComponent(*c);
            engine_.routines().StopAll(c.get());
        }
    }
    auto children = children_;  // a handler may add children
    for (auto& child : children) child->PropagateActivation(becameActive);
}

Ref<SceneObject> SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw IndexOutOfRangeError("child " + std::to_string(index) + " of '" + name +
                                   "' (it has " + std::to_string(childCount()) + ")");
    return Ref<SceneObject>(children_[index]);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& child : at->children_)
            if (!child->IsDestroyed() && child->name == part) {
                next = child.get();
                break;
            }
        if (!next) return {};
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? Ref<SceneObject>() : const_cast<SceneObject*>(at)->self();
}

Ref<SceneObject> SceneObject::CreateChild(std::string childName) {
    auto child = std::make_shared<SceneObject>(engine_, std::move(childName));
    child->parent_ = std::static_pointer_cast<SceneObject>(shared_from_this());
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(child);
    return Ref<SceneObject>(child);
}

void SceneObject::Detach(SceneObject& child) {
    std::erase_if(children_, [&](const auto& c) { return c.get() == &child; });
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent) {
    auto me = std::static_pointer_cast<SceneObject>(shared_from_this());
    Scene* home = scene();
    if (auto old = parent_.lock())
        old->Detach(*this);
    else
        engine_.RemoveRoot(*this);
    if (SceneObject* p = newParent.Get()) {
        parent_ = std::static_pointer_cast<SceneObject>(p->shared_from_this());
        p->children_.push_back(me);
    } else {
        parent_.reset();
        engine_.AddRoot(me, home ? *home : *engine_.activeScene());
    }
    // Moving changes no handler's state, only what the object reads as (as it always has).
    KeepActivity(!newParent.Get() || newParent->activeInHierarchy_);
}

bool SceneObject::VisitActive(const std::function<bool(SceneObject&)>& visit) {
    if (destroyed_ || !activeSelf_) return true;
    if (!visit(*this)) return false;
    // By index, not a copy of the list: no frame copies every list it walks.
    for (size_t i = 0; i < children_.size(); ++i) {
        const std::shared_ptr<SceneObject> child = children_[i];
        if (!child->VisitActive(visit)) return false;
    }
    return true;
}

Scene* SceneObject::scene() const {
    const SceneObject* at = this;
    while (auto p = at->parent_.lock()) at = p.get();
    return at->scene_;
}

void SceneObject::Attach(const std::shared_ptr<Component>& component, bool hasFrameHandlers) {
    component->owner_ = this;
    components_.push_back(component);
    engine_.Register(component, hasFrameHandlers);
}

}  // namespace engine
