// Component.cpp: enabling, routines and the owner accessors of a component.
#include "engine/core/Component.h"

#include <cctype>
#include <typeinfo>

#include "engine/core/Engine.h"

namespace engine {

SceneObject& Component::sceneObject() const {
    if (!owner_ || IsDestroyed()) throw NullReferenceError("component has no scene object");
    return *owner_;
}

Ref<SceneObject> Component::sceneObjectRef() const {
    return owner_ ? owner_->self() : Ref<SceneObject>();
}

Transform& Component::transform() const { return sceneObject().transform(); }
Engine& Component::engine() const { return sceneObject().engine(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !IsDestroyed() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    if (enabled) engine().Awaken(*this);
    else engine().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return engine().routines().Start(std::static_pointer_cast<Component>(shared_from_this()),
                                     std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { engine().routines().Stop(routine); }
void Component::StopAllRoutines() { engine().routines().StopAll(this); }

std::string Component::DescribeForLog() const {
    std::string type = typeid(*this).name();
    // Strip the mangling digits of a plain nested name ("N7slipway10GenerationE" -> "Generation").
    std::string readable;
    for (size_t i = 0; i < type.size();) {
        if (std::isdigit(static_cast<unsigned char>(type[i]))) {
            size_t len = 0;
            while (i < type.size() && std::isdigit(static_cast<unsigned char>(type[i])))
                len = len * 10 + (type[i++] - '0');
            readable = type.substr(i, len);
            i += len;
        } else {
            ++i;
        }
    }
    if (readable.empty()) readable = type;
    return owner_ ? readable + " on " + owner_->name : readable;
}

}  // namespace engine
