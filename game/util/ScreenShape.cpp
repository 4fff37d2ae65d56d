// ScreenShape.cpp: the aspect ratio of a resolution and the watch on the camera's pixel size.
#include "game/util/ScreenShape.h"

namespace slipway {

float AspectRatio(const engine::Resolution& resolution) {
    return static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
}

bool TakeNewPixelSize(const engine::Camera& camera, engine::Resolution& previous) {
    const engine::Resolution now{camera.pixelWidth(), camera.pixelHeight(), 0};
    if (now.width == previous.width && now.height == previous.height) return false;
    previous = now;
    return true;
}

}  // namespace slipway
