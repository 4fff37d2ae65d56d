// FadeOverlay.cpp: the fade canvas, its veil and its two clips.
#include "scenes/FadeOverlay.h"

#include "engine/render/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/util/FadeController.h"

namespace slipway {

namespace {
constexpr int kAboveEverything = 1000;

// The clip's length is its last key's time, so `alpha` must hold at least one key and be in time
// order; back() on an empty vector is undefined. It is read before the move empties the vector.
engine::AnimationClip Clip(const char* name, std::vector<engine::Keyframe<float>> alpha) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = alpha.back().time;
    clip.alpha = std::move(alpha);
    return clip;
}
}  // namespace

void BuildFadeOverlay(engine::Engine& engine) {
    engine::Ref<engine::SceneObject> fade = engine.CreateObject("Fade");
    fade->AddComponent<engine::RectTransform>();
    fade->AddComponent<engine::Canvas>()->sortingOrder = kAboveEverything;
    fade->AddComponent<engine::CanvasScaler>();
    engine::Ref<engine::SceneObject> veil = fade->CreateChild("Veil");
    veil->AddComponent<engine::RectTransform>()->Stretch();
    auto black = veil->AddComponent<engine::Image>();
    black->color = {0, 0, 0, 1};
    black->shape = engine::SpriteShape::Square;
    black->raycastTarget = false;  // never in the way of a click
    auto clips = fade->AddComponent<engine::Animation>();
    // Reaches black at 0.12 s, holds it until 0.2 s, then is clear again at 0.45 s, which becomes
    // the clip's length.
    clips->AddClip(Clip("FadeOut", {{0, 0}, {0.12f, 1}, {0.2f, 1}, {0.45f, 0}}));
    clips->AddClip(Clip("FadeIn", {{0, 1}, {0.3f, 0}}));
    // The veil's image is opaque black, so the alpha starts at 0 to leave the scene visible.
    clips->SetAlpha(0);
    fade->AddComponent<FadeController>();
    fade->AddComponent<DontDestroyOnLoad>();
}

}  // namespace slipway
