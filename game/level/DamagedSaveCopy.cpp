// DamagedSaveCopy.cpp: writing the copy of damaged stored progress under a fresh name.
#include "game/level/DamagedSaveCopy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/PrivateFiles.h"
#include "engine/store/DamagedFile.h"

namespace slipway {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

constexpr std::string_view kPrefix = "LastSave.damaged-";

// An earlier copy in `folder` that holds exactly `text`, if there is one.
std::optional<std::filesystem::path> EarlierCopy(const std::filesystem::path& folder,
                                                 const std::string& text) {
    std::error_code ec;
    namespace fs = std::filesystem;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kPrefix) || !name.ends_with(".json")) continue;
        std::error_code sizeError;
        if (it->file_size(sizeError) != text.size() || sizeError) continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string kept{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        if (kept == text) return it->path();
    }
    return std::nullopt;
}

}  // namespace

std::string KeepDamagedSave(const std::filesystem::path& folder, const std::string& text) {
    // The same damaged text is read at every visit of the menu: one copy of it is enough.
    if (auto earlier = EarlierCopy(folder, text))
        return "a copy is already kept in " + earlier->string();
    std::error_code ec;
    engine::CreatePrivateFolder(folder, ec);
    const std::string base = std::string(kPrefix) + engine::UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        const auto path =
            folder / (n == 1 ? base + ".json" : base + "-" + std::to_string(n) + ".json");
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
