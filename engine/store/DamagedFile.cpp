// DamagedFile.cpp: renaming a damaged file aside under a fresh, timestamped name.
#include "engine/store/DamagedFile.h"

#include <ctime>
#include <string>
#include <string_view>

namespace engine {
namespace {
namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

bool Taken(const fs::path& aside) {
    if (fs::exists(fs::symlink_status(aside))) return true;
    for (const char* companion : kStoreCompanions)
        if (fs::exists(fs::symlink_status(WithSuffix(aside, companion)))) return true;
    return false;
}
}  // namespace

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path MoveDamagedAside(const fs::path& file) {
    const std::string base = ".damaged-" + UtcStamp();
    fs::path aside = WithSuffix(file, base);
    for (int n = 2; Taken(aside); ++n) aside = WithSuffix(file, base + "-" + std::to_string(n));

    fs::rename(file, aside);
    // A stale companion left beside a fresh file would be replayed into it: they move together.
    // What holds nothing of the file's (the shared memory, rebuilt from the log; an empty log
    // left by reading it) is removed instead.
    for (const char* companion : kStoreCompanions) {
        fs::path from = WithSuffix(file, companion);
        if (!fs::exists(fs::symlink_status(from))) continue;
        std::error_code error;
        const bool empty = fs::is_regular_file(fs::symlink_status(from)) &&
                           fs::file_size(from, error) == 0 && !error;
        if (std::string_view(companion) == "-shm" || empty)
            fs::remove(from);
        else
            fs::rename(from, WithSuffix(aside, companion));
    }
    return aside;
}

}  // namespace engine
