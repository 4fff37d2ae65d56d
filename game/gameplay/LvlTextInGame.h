// LvlTextInGame.h: writes the number of the level being played into its label.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/BetweenScenes.h"
#include "game/core/DontDestroyOnLoad.h"

namespace slipway {

class LvlTextInGame : public engine::Component {
public:
    engine::Ref<DontDestroyOnLoad> ddol;  // kept for the designer; unused

    void OnStart() override { GetComponent<engine::Text>()->text = std::to_string(BetweenScenes::index); }
};

}  // namespace slipway
