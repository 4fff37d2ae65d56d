// DataFolder.cpp: choosing and creating the data folder from the flag and the environment.
#include "engine/core/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/PrivateFiles.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

fs::path Home() {
    if (auto home = Env("HOME")) return *home;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && *account->pw_dir)
        return account->pw_dir;
    throw ArgumentError(
        "no data folder: HOME is not set and the account has no home folder; pass --data-dir DIR");
}

fs::path Choose(const std::optional<std::string>& dataDirFlag) {
    if (dataDirFlag) {
        if (dataDirFlag->empty()) throw ArgumentError("--data-dir \"\" is empty; give a folder");
        return *dataDirFlag;
    }
    if (auto chosen = Env("SLIPWAY_DATA_DIR")) return *chosen;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "slipway";
    return Home() / ".local" / "share" / "slipway";
}

// Why a folder that this account can write is still no place for the player's files.
class SharedFolderCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }
    std::string message(int) const override {
        return "every account may write in it, so another could read or replace the player's "
               "files there";
    }
};

// Another account could put a link where a private file goes, or swap one for its own.
bool WritableByEveryone(const fs::path& folder) {
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && (info.st_mode & S_IWOTH) != 0;
}
}  // namespace

const std::error_category& SharedDataFolder() {
    static const SharedFolderCategory category;
    return category;
}

fs::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag,
                           std::error_code& unusable) {
    std::error_code error;
    fs::path folder = fs::absolute(Choose(dataDirFlag), error);
    if (error) throw ArgumentError("cannot resolve the data folder: " + error.message());
    CreatePrivateFolder(folder, unusable);
    // A file of that name, or a folder this account may not write in, is no better.
    if (!unusable && !fs::is_directory(folder, error))
        unusable = std::make_error_code(std::errc::not_a_directory);
    else if (!unusable && ::access(folder.c_str(), W_OK | X_OK) != 0)
        unusable = std::error_code(errno, std::generic_category());
    else if (!unusable && WritableByEveryone(folder))
        unusable = std::error_code(1, SharedDataFolder());
    return folder;
}

fs::path ResolveDataFolder(const std::optional<std::string>& dataDirFlag) {
    std::error_code error;
    fs::path folder = ResolveDataFolder(dataDirFlag, error);
    if (error)
        Log::Error("cannot use the data folder \"" + folder.string() + "\": " + error.message());
    return folder;
}

}  // namespace engine
