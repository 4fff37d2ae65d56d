// FramePng.h: a frame's draw list drawn and compressed into a PNG file, strip by strip.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawOp.h"

namespace engine {

class TextCache;

/// Draws `list` at `width` x `height` in bands of rows and compresses each band as it is
/// drawn, so no whole frame is ever held. The screen is split into `strips` strips drawn
/// on as many threads; they share only the read-only list and the text cache.
std::vector<uint8_t> DrawFramePng(DrawList list, int width, int height, TextCache& texts,
                                  int strips);

/// Strips worth using on this machine (up to four).
int FrameStrips();

}  // namespace engine
