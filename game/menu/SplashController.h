// SplashController.h: an alternative splash whose routine loads "SampleScene" in the background.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace slipway {

/// Nothing in the game starts the routine; the scene designer binds it (say, to the end of an
/// animation).
class SplashController : public engine::Component {
public:
    /// Starts the background load of "SampleScene" and ends on the first frame it reports done.
    engine::Routine LoadYourAsyncScene();
};

}  // namespace slipway
