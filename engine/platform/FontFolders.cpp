// FontFolders.cpp: finding a font file in the folders and mapping it.
#include "engine/platform/FontFolders.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;
namespace {

/// The file mapped read-only, or nullopt when it is not a regular file that can be mapped.
std::optional<FontBytes> Map(const fs::path& file) {
    // Not blocking: a pipe of that name must not hang the game until someone writes to it.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    void* mapped = MAP_FAILED;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) return std::nullopt;
    const auto size = static_cast<size_t>(info.st_size);
    std::shared_ptr<const void> keeper(
        mapped, [size](const void* p) { munmap(const_cast<void*>(p), size); });
    return FontBytes{
        {static_cast<const unsigned char*>(mapped), size}, std::move(keeper), file.string()};
}

}  // namespace

std::optional<FontBytes> FontFolders::Open(std::string_view name) const {
    for (const fs::path& folder : folders_)
        if (std::optional<FontBytes> bytes = Map(folder / name)) return bytes;
    return std::nullopt;
}

std::string FontFolders::Places() const {
    std::string out;
    for (size_t i = 0; i < folders_.size(); ++i)
        out += (i == 0 ? "" : i + 1 == folders_.size() ? " or " : ", ") + folders_[i].string();
    return out.empty() ? "no folder" : out;
}

std::vector<fs::path> FontFolders::GameFolders() {
    // Only ever a folder to read the two font files from.
    const char* chosen = std::getenv("SLIPWAY_FONT_DIR");
    if (chosen && *chosen) return {chosen};
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu-sans-fonts",
            "/usr/share/fonts/TTF"};
}

std::shared_ptr<const FontSource> FontFolders::Game() {
    return std::make_shared<FontFolders>(GameFolders());
}

}  // namespace engine
