// Application.h: what the platform tells the game about the app: its version, its data folder
// and what the player asked of the system.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Application {
public:
    Application() = delete;  // deleted on purpose: static operations only

    /// The app's version, the project's version in the build ("0.1.0"); the one source for
    /// --version, the window title and the log file.
    static const std::string& version();
    /// "Slipway 0.1.0": the window title.
    static std::string title();

    /// The folder where the game keeps what it writes. The front end sets it once at start-up;
    /// before that it is the default data folder (ResolveDataFolder with no flag).
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path folder);
    /// False once the front end has found that the data folder cannot be made. What would be
    /// written there beside the store (the log file, the analytics outbox) is then dropped
    /// quietly: the one error about the folder has said that nothing there is kept.
    static bool persistentDataWritable();
    static void SetPersistentDataUnwritable();

    /// The player asked the system for less motion (a browser's prefers-reduced-motion); false
    /// where the platform cannot tell. The front end sets it, again whenever it changes.
    static bool systemReducesMotion();
    static void SetSystemReducesMotion(bool reduce);
};

}  // namespace engine
