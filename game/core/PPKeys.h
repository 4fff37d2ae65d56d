// PPKeys.h: a second table of preference key names, kept for later features; none is used yet.
#pragma once

namespace slipway {

class PPKeys {
public:
    PPKeys() = delete;  // deleted on purpose: constants only

    static constexpr const char* PLAYER = "Player";
    static constexpr const char* LAST_ENERGY_RELOADING_TIME = "LastEnergyReloadingTime";
    static constexpr const char* SETTINGS_MUSIC = "SettingsMusic";
    static constexpr const char* SETTINGS_NOTIFICATION = "SettingsNotification";
    static constexpr const char* MINIGAME_TUTORIAL = "MiniGameTutorial";
    static constexpr const char* MINIGAME_TUTORIAL_ODD = "MiniGameTutorial_ODD";
    static constexpr const char* QUEST_TUTORIAL = "QuestTutorial";
    static constexpr const char* SOUND_MUSIC_SEGMENT = "SoundMusicSegment";
    static constexpr const char* SOUND_MUSIC_MOOD = "SoundMusicMood";
    /// Ends in "Ambient", not "Ambience": stored values already use this text.
    static constexpr const char* SOUND_AMBIENCE = "SoundAmbient";
    static constexpr const char* SOUND_SNAPSHOT = "SoundSnapshot";
};

}  // namespace slipway
