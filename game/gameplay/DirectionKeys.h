// DirectionKeys.h: the arrow key of each move, read by the play loop and pressed by scripted play.
#pragma once

#include "engine/core/Input.h"
#include "game/level/Slide.h"

namespace slipway {

/// Down, Up, Right or Left: the arrow that asks for move `d`.
inline engine::Key KeyFor(Direction d) {
    static constexpr engine::Key kKeys[] = {engine::Key::Down, engine::Key::Up, engine::Key::Right,
                                            engine::Key::Left};  // in Direction's order
    return kKeys[static_cast<int>(d)];
}

}  // namespace slipway
