// NextLevelButtonController.h: the result panel's next-level button.
#pragma once

#include "engine/core/Component.h"

namespace slipway {

/// Exactly one run-time listener stays on the button: a second one would skip a level.
class NextLevelButtonController : public engine::Component {
public:
    /// Removes the run-time listeners of the button on this object (designer-bound ones stay)
    /// and adds the shared one: the next level, then its number.
    void OnStart() override;
    /// The shared listener.
    static void NextLevel();
};

}  // namespace slipway
