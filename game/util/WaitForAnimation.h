// WaitForAnimation.h: a routine that ends once an animation has stopped playing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"

namespace slipway {

/// Waits one frame, then one more for every frame in which `animation` still plays. It has no
/// other effect; an absent animation ends it with a null-reference error after the first frame.
engine::Routine WaitForAnimation(engine::Ref<engine::Animation> animation);

}  // namespace slipway
