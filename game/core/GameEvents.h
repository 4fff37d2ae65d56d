// GameEvents.h: the events of the game scene's bus, with their fixed 32-bit values.
#pragma once

#include <cstdint>

namespace slipway {

enum class GameEvents : int32_t {
    GameOver = 0,
    GameStarted = 1,
    GamePaused = 2,
    GameResumed = 3,
    MapStarted = 4,
    MapSucceed = 5,
    MapSkipped = 6,
    LoadMap = 7,
    SpawnPlayer = 8,
    MovePlayer = 9,
    ShowWinScreen = 10,
    GeneratorLoadMap = 11,
};

}  // namespace slipway
