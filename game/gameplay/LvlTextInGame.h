// LvlTextInGame.h: writes the number of the level being played into its label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/BetweenScenes.h"
#include "game/core/DontDestroyOnLoad.h"

namespace slipway {

class LvlTextInGame : public engine::Component {
public:
    engine::Ref<DontDestroyOnLoad> ddol;  // kept for the designer; unused

    void OnStart() override { Show(); }
    /// The number can change in play (the developer shortcut loads another level).
    void OnFrame() override {
        if (shown_ != BetweenScenes::index || label_ != BetweenScenes::label.Get()) Show();
    }

private:
    void Show() {
        shown_ = BetweenScenes::index;
        label_ = BetweenScenes::label.Get();
        GetComponent<engine::Text>()->text = label_.empty() ? std::to_string(shown_) : label_;
    }
    int32_t shown_ = 0;
    std::string label_;
};

}  // namespace slipway
