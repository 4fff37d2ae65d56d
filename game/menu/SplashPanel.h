// SplashPanel.h: starts loading the menu behind the splash and hides the splash 2 s later.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace slipway {

/// The panel must outlive the splash scene (it sits on the persistent splash canvas), and so
/// must the TimeUtility that hides it, or the menu would show before the 2 s are up.
class SplashPanel : public engine::Component {
public:
    /// How long the panel shows, in seconds of game time.
    static constexpr float kShowSeconds = 2.0f;

    /// Starts the background load of build index 1 and schedules the panel's hiding.
    void OnStart() override;
    /// The background load started by the start handler (absent before it).
    const std::shared_ptr<engine::SceneLoadOperation>& load() const { return load_; }

private:
    std::shared_ptr<engine::SceneLoadOperation> load_;
};

}  // namespace slipway
