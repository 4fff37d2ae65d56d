// CanvasDraws.h: the canvases' images, raw images and texts as draw ops.
#pragma once

#include <vector>

#include "engine/render/DrawOp.h"

namespace engine {

class Engine;

/// Appends every canvas graphic, back to front, in screen pixels, and over them the ring of the
/// keyboard's focus.
void AppendCanvasDraws(const Engine& engine, std::vector<DrawOp>& ops);

}  // namespace engine
