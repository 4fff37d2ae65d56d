// BackKey.h: Escape presses a screen's back button, as a click would.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace slipway {

/// So the key and the pointer always do the same thing.
class BackKey : public engine::Component {
public:
    engine::Ref<engine::Button> backButton;

    void OnFrame() override;
};

}  // namespace slipway
