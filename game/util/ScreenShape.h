// ScreenShape.h: the screen's shape as the adapting components read and watch it.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace slipway {

/// Width over height; the all-zero record gives 0 / 0, not a number, which counts as wide.
float AspectRatio(const engine::Resolution& resolution);

/// Whether the camera's pixel size differs from `previous` in width or height; when it does,
/// `previous` becomes that size, with a refresh rate of 0.
bool TakeNewPixelSize(const engine::Camera& camera, engine::Resolution& previous);

}  // namespace slipway
