// Resources.h: the game's assets folder and text resources loaded from it by name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Text resources live under one root folder (the assets folder) and are named by their path
/// below it, without extension: "Data/StreamingAssets/JSONMaps/level12".
class Resources {
public:
    Resources() = delete;  // deleted on purpose: static operations only

    static void SetRoot(std::filesystem::path assetsFolder);
    /// The folder set by SetRoot for the current engine (or before it existed); empty until then.
    static const std::filesystem::path& Root();

    /// The text of `<root>/<name>.json`, else `<root>/<name>.txt`, else `<root>/<name>`; nullopt
    /// when none is a file. ArgumentError for a name that is empty, absolute, or holds a ".."
    /// part, a backslash or a NUL; InvalidOperationError when no root is set or a file found
    /// cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);
    /// True when LoadText would find a file for `name`, looked at without reading it; the same
    /// errors for a refused name, a missing root or a link that leads out of the root.
    static bool Exists(std::string_view name);
    /// Throws ArgumentError, saying why, for a name that may not be used: empty, absolute, or
    /// holding a ".." part, a backslash or a NUL. Every resource name, wherever it comes from
    /// (a tier file, a tool's argument), keeps to this rule, so it stays below the root.
    static void CheckName(std::string_view name);

    /// The assets folder to use: `assetsFlag` when given (ArgumentError unless it is a folder),
    /// else "assets" beside the running binary, else "../share/slipway/assets" from the
    /// binary's folder (an installed game). ArgumentError naming the places tried otherwise.
    static std::filesystem::path FindAssetsFolder(const std::optional<std::string>& assetsFlag);
    /// The same search as if the running binary were `executable`.
    static std::filesystem::path FindAssetsFolder(const std::optional<std::string>& assetsFlag,
                                                  const std::filesystem::path& executable);
};

}  // namespace engine
