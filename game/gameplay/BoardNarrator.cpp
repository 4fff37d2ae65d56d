// BoardNarrator.cpp: the board's states said as they come.
#include "game/gameplay/BoardNarrator.h"

#include "engine/core/Announcer.h"
#include "game/core/BetweenScenes.h"
#include "game/level/BoardWords.h"

namespace slipway {

void BoardNarrator::OnBoardState(const BoardState* was, const BoardState& now) {
    engine::Announcer::Say(was ? ChangeWords(*was, now) : StartWords(BetweenScenes::index, now));
}

}  // namespace slipway
