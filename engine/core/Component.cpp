// Component.cpp: enabling, routines and the owner accessors of a component.
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"

namespace engine {

namespace {
/// The class name without its namespaces: "Generation" for slipway::Generation, "Box<int>" for a
/// template's instance.
std::string TypeNameOf(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the status is non-zero and the pointer null, so the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 ? demangled.get() : mangled;
    size_t start = 0;
    int depth = 0;  // inside template arguments the namespaces stay
    // Stopping one short of the end keeps name[i + 1] in range, and writing the bound as i + 1
    // avoids wrapping on an empty name. For "a::Box<b::C>" start becomes 3, the second "::" lies
    // at depth 1 and is passed over, and "Box<b::C>" is returned.
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}
}  // namespace

SceneObject& Component::sceneObject() const {
    // transform() and engine() go through here, so they throw for a free-standing or destroyed
    // component too.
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
    // Without an owner, on an inactive object or before creation, only the flag changes. It is set
    // before the engine is called, so isActiveAndEnabled already gives the new answer during that
    // call.
    if (!owner_ || !owner_->activeInHierarchy() || !created_) return;
    if (enabled)
        engine().Awaken(*this);
    else
        engine().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // shared_from_this needs the component to be held by a shared_ptr already, and engine() needs
    // it to have an owner.
    return engine().routines().Start(std::static_pointer_cast<Component>(shared_from_this()),
                                     std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { engine().routines().Stop(routine); }
void Component::StopAllRoutines() { engine().routines().StopAll(this); }

std::string Component::DescribeForLog() const {
    // Reads owner_ directly rather than through sceneObject(), whose error would otherwise replace
    // the log line.
    return owner_ ? TypeNameOf(*this) + " on " + owner_->name : TypeNameOf(*this);
}

}  // namespace engine
