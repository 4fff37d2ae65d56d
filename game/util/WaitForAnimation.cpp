// WaitForAnimation.cpp: the frame-by-frame wait behind the level buttons and the replay.
#include "game/util/WaitForAnimation.h"

namespace slipway {

engine::Routine WaitForAnimation(engine::Ref<engine::Animation> animation) {
    co_await engine::WaitFrame{};
    while (animation->IsPlaying()) co_await engine::WaitFrame{};
}

}  // namespace slipway
