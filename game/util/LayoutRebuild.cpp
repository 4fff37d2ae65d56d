// LayoutRebuild.cpp: the immediate rebuild and the two delayed ones.
#include "game/util/LayoutRebuild.h"

#include "engine/ui/LayoutRebuilder.h"

namespace slipway {

// Marks the rectangle's layout and forces its rebuild in the same call; Rebuild runs this at once,
// then starts a routine that repeats it twice, so `rect` must be set beforehand.
void LayoutRebuild::RebuildNow() {
    engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LayoutRebuild::Rebuild() {
    // OnCreate and OnEnable can come here before OnStart has set `rect`.
    if (!rect) rect = GetComponent<engine::RectTransform>();
    RebuildNow();
    StartRoutine(RebuildLater());
}

engine::Routine LayoutRebuild::RebuildLater() {
    for (int count = 1; count < 3; ++count) {
        co_await engine::WaitSeconds{0.05f};
        RebuildNow();
    }
}

void LayoutRebuild::OnStart() {
    rect = GetComponent<engine::RectTransform>();
    if (RebuildOnStart) Rebuild();
}

}  // namespace slipway
