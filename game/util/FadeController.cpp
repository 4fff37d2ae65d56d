// FadeController.cpp: the single-instance rule and the two crossed clip names.
#include "game/util/FadeController.h"

#include "engine/core/Errors.h"
#include "game/util/AccessSettings.h"
#include "game/util/SingleInstance.h"

namespace slipway {

engine::EngineInstance<FadeController> FadeController::Instance;

void FadeController::OnCreate() { ClaimSingleInstance(Instance, *this); }

engine::Ref<engine::Animation> FadeController::FadeAnimation() const {
    return sceneObject().GetComponentInChildren<engine::Animation>(true);
}

void FadeController::PlayClip(const char* name) {
    engine::Ref<engine::Animation> animation = FadeAnimation();
    if (!animation)
        throw engine::NullReferenceError(DescribeForLog() + ": no animation to fade with");
    // A player who asked for calm motion gets a cut: the next scene simply appears.
    if (AccessSettings::ReduceMotion()) return;
    animation->Play(name);
}

void FadeController::FadeIn() { PlayClip("FadeOut"); }
void FadeController::FadeOut() { PlayClip("FadeIn"); }

}  // namespace slipway
