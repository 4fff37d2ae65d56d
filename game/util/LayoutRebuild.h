// LayoutRebuild.h: lays a rectangle's layout out at once and twice more shortly after, so
// content that settles over a frame or two (texts, late children) is placed right.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace slipway {

class LayoutRebuild : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;  ///< the own rectangle, looked up on first need
    bool RebuildOnStart = true;
    bool RebuildOnEnable = true;

    /// Rebuilds now, then after 0.05 s and after 0.10 s of game time.
    void Rebuild();

    void OnCreate() override { Rebuild(); }
    void OnEnable() override {
        if (RebuildOnEnable) Rebuild();
    }
    void OnStart() override;

private:
    void RebuildNow();
    engine::Routine RebuildLater();
};

}  // namespace slipway
