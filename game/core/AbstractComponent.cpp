// AbstractComponent.cpp: finding Main, and controller registration.
#include "game/core/AbstractComponent.h"

#include "engine/core/Engine.h"
#include "game/core/AbstractController.h"
#include "game/core/Main.h"

namespace slipway {

// Finds Main by type on every call and keeps no copy, and controllers use the same lookup to
// register themselves on creation.
engine::Ref<Main> FindMain(const engine::Engine& engine) { return engine.FindObjectOfType<Main>(); }

engine::Ref<Main> AbstractComponent::main() const { return FindMain(engine()); }

engine::Ref<Main> AbstractScriptable::main() const {
    if (!engine_) throw engine::NullReferenceError("configuration asset outside an engine");
    return FindMain(*engine_);
}

void AbstractController::OnCreate() {
    engine::Ref<Main> m = main();
    // Main must already be in the loaded scenes when a controller is created, since registration
    // is tried only here.
    if (!m) throw engine::NullReferenceError("no Main in the loaded scenes to register with");
    m->Registrate(*this);
}

}  // namespace slipway
