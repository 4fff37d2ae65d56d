// SpokenTitle.h: a screen says what it is as it opens, for a player who cannot see it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace slipway {

/// Says `line` through the engine's Announcer before the screen's first frame: which screen this
/// is and how to get about it with the keyboard.
class SpokenTitle : public engine::Component {
public:
    std::string line;
    void OnStart() override;
};

}  // namespace slipway
