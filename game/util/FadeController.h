// FadeController.h: the screen fade played when a level starts from the menu or the result panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Ref.h"
#include "engine/render/Animation.h"

namespace slipway {

/// Single instance. It never marks its object to outlive the scene: put one in every scene that
/// starts levels (a destroyed one reads as absent, so the next scene's takes over), or put it on
/// a persistent object so that one serves every scene. With reduced motion (AccessSettings)
/// neither clip plays: the scene changes with a cut.
class FadeController : public engine::Component {
public:
    /// The registered fade controller, or absent.
    static engine::EngineInstance<FadeController> Instance;

    /// Becomes Instance, or destroys its own object when a live one exists.
    void OnCreate() override;
    /// Plays the clip named "FadeOut" (the names are crossed on purpose: see the scenes).
    void FadeIn();
    /// Plays the clip named "FadeIn".
    void FadeOut();
    /// The first animation on this object or below it: the fade's clips.
    engine::Ref<engine::Animation> FadeAnimation() const;

private:
    void PlayClip(const char* name);
};

}  // namespace slipway
