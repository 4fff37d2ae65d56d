// DamagedSaveCopy.cpp: writing the copy of damaged stored progress under a fresh name.
#include "game/level/DamagedSaveCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <system_error>

#include "engine/core/PrivateFiles.h"
#include "engine/store/DamagedFile.h"

namespace slipway {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string KeepDamagedSave(const std::filesystem::path& folder, const std::string& text) {
    std::error_code ec;
    engine::CreatePrivateFolder(folder, ec);
    const std::string base = "LastSave.damaged-" + engine::UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        const auto path = folder / (n == 1 ? base + ".json" : base + "-" + std::to_string(n) + ".json");
        // "x": the open fails on an existing file, so an earlier copy is never overwritten.
        std::unique_ptr<std::FILE, FileCloser> file(engine::OpenPrivateFile(path, "wbx"));
        if (!file) {
            if (errno == EEXIST) continue;
            return "no copy kept: " + path.string() + ": " + std::strerror(errno);
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
        if (std::fclose(file.release()) != 0 || !written)
            return "the copy " + path.string() + " may be incomplete";
        return "a copy is kept in " + path.string();
    }
    return "no copy kept: too many copies named " + base;
}

}  // namespace slipway
