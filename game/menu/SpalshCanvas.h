// SpalshCanvas.h: the splash screen's canvas, which outlives the splash scene (one at a time).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Ref.h"

namespace slipway {

/// Persistent single instance. Its object carries what must outlive the splash scene: the
/// splash panel and the timer that hides it.
class SpalshCanvas : public engine::Component {
public:
    /// The registered splash canvas, or absent.
    static engine::EngineInstance<SpalshCanvas> Instance;

    /// Marks its object persistent, then yields to a live Instance by destroying that object.
    void OnCreate() override;
};

}  // namespace slipway
