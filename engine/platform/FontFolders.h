// FontFolders.h: the desktop's font files, found in a list of folders and mapped into memory.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/FontSource.h"

namespace engine {

/// Looks for each file in the folders in order and maps the first regular file of that name
/// read-only: no copy is made, and the pages are the system's file cache.
class FontFolders : public FontSource {
public:
    explicit FontFolders(std::vector<std::filesystem::path> folders)
        : folders_(std::move(folders)) {}
    std::optional<FontBytes> Open(std::string_view name) const override;
    std::string Places() const override;

    /// The game's folders: $SLIPWAY_FONT_DIR alone when it is set and not empty, else where
    /// Debian (fonts-dejavu-core), Fedora and Arch keep DejaVu Sans.
    static std::vector<std::filesystem::path> GameFolders();
    /// A source over those folders, for FontSource::Use.
    static std::shared_ptr<const FontSource> Game();

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace engine
