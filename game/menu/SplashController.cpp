// SplashController.cpp: polling a background load once per frame.
#include "game/menu/SplashController.h"

#include "engine/core/Engine.h"

namespace slipway {

engine::Routine SplashController::LoadYourAsyncScene() {
    auto load = engine().LoadSceneAsync("SampleScene");
    while (!load->isDone) co_await engine::WaitFrame{};
}

}  // namespace slipway
