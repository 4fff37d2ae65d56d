// SpokenTitle.cpp: the screen's first words.
#include "game/util/SpokenTitle.h"

#include "engine/core/Announcer.h"

namespace slipway {

void SpokenTitle::OnStart() { engine::Announcer::Say(line); }

}  // namespace slipway
