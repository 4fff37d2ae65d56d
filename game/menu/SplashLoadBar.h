// SplashLoadBar.h: the splash's fill bar, which follows the load of the menu behind it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/menu/SplashPanel.h"
#include "game/util/SmoothFill.h"

namespace slipway {

/// Fills over the panel's time on screen, but holds short of the end until the load is done,
/// so a full bar always means a loaded menu.
class SplashLoadBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    /// When set, the bar eases toward where it should be instead of jumping there.
    engine::Ref<SmoothFill> smoothFill;
    engine::Ref<SplashPanel> panel;
    float fillSeconds = 1.6f;  ///< time to fill when the load is quick
    static constexpr float kHeldShort = 0.9f;

    void OnFrame() override;

private:
    float elapsed_ = 0;
};

}  // namespace slipway
