// SplashPanel.cpp: the load of the next scene and the delayed hiding.
#include "game/menu/SplashPanel.h"

#include "engine/core/Engine.h"
#include "game/util/TimeUtility.h"

namespace slipway {

void SplashPanel::OnStart() {
    load_ = engine().LoadSceneAsync(1);
    engine::Ref<engine::SceneObject> panel = sceneObjectRef();
    TimeUtility::Delay(kShowSeconds, [panel] {
        if (panel) panel->SetActive(false);
    });
}

}  // namespace slipway
