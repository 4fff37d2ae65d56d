// WorldDraws.h: the world's sprites and particles, in depth order, through a camera.
#pragma once

#include <vector>

#include "engine/render/DrawOp.h"

namespace engine {

class Camera;
class Engine;

/// Appends every active sprite and live particle seen by `camera`, back to front: lower
/// sorting order first, then larger world z (further from the camera), then creation order.
void AppendWorldDraws(const Engine& engine, const Camera& camera, std::vector<DrawOp>& ops);

}  // namespace engine
