// PlayerPrefsKeys.h: the names of the game's stored preference keys.
#pragma once

#include "game/util/AccessSettings.h"

namespace slipway {

/// Keys are used by value: a literal with the same text names the same stored value.
/// The progress records' key, "LastSave", is spelt out by its users.
class PlayerPrefsKeys {
public:
    PlayerPrefsKeys() = delete;  // deleted on purpose: constants only

    static constexpr const char* LEVEL = "Level";  ///< never used
    static constexpr const char* COINS = "Coins";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* COLOR = "Color";
    static constexpr const char* OPENEDCOLORS = "OpenedColors";
    static constexpr const char* SOUND = "Sound";
    static constexpr const char* VIBRATION = "Vibration";
    static constexpr const char* HIGHCONTRAST = AccessSettings::kHighContrastKey;
    static constexpr const char* REDUCEMOTION = AccessSettings::kReduceMotionKey;
    static constexpr const char* SAVEDDATA = "SavedData";  ///< never used
};

}  // namespace slipway
