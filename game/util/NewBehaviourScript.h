// NewBehaviourScript.h: an empty behaviour, kept for scenes that carry it.
#pragma once

#include "engine/core/Component.h"

namespace slipway {

class NewBehaviourScript : public engine::Component {};

}  // namespace slipway
