// SpalshCanvas.cpp: marked persistent first, so a duplicate is marked and then destroyed.
#include "game/menu/SpalshCanvas.h"

#include "engine/core/Engine.h"
#include "game/util/SingleInstance.h"

namespace slipway {

engine::EngineInstance<SpalshCanvas> SpalshCanvas::Instance;

void SpalshCanvas::OnCreate() {
    engine().DontDestroyOnLoad(sceneObject());
    ClaimSingleInstance(Instance, *this);
}

}  // namespace slipway
