// FrameDrawList.h: everything one frame shows: the world through the main camera, then the
// canvases.
#pragma once

#include "engine/render/DrawOp.h"

namespace engine {

class Engine;
class TextCache;
class Texture;

/// Clears with the main camera's background (black with no camera), draws the world through
/// it, then every canvas on top.
DrawList BuildFrameDrawList(const Engine& engine);

/// Builds the frame's list and draws it into `target` (which should be the screen's size).
void RenderFrame(const Engine& engine, Texture& target, TextCache& texts);

}  // namespace engine
