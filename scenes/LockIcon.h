// LockIcon.h: the padlock shown on a locked level card, drawn once as a picture.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace slipway {

/// A light padlock on a dark rounded tile, with soft edges; shared by every card.
std::shared_ptr<engine::Texture> LockIcon();

}  // namespace slipway
