// FadeOverlay.h: the screen fade that every scene which starts levels carries.
#pragma once

#include "engine/core/Engine.h"

namespace slipway {

/// A black veil over everything, clear until a clip plays. "FadeOut" dips to black and back
/// while the next scene loads underneath; "FadeIn" clears from black. The first one made
/// outlives its scene, so the dip goes on across the change; later copies remove themselves.
void BuildFadeOverlay(engine::Engine& engine);

}  // namespace slipway
