// FontSource.h: where the typeface's files come from; the platform layer finds and opens them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of one font file, readable while `keeper` lives (a mapping of the file, or a copy).
struct FontBytes {
    std::span<const unsigned char> data;
    std::shared_ptr<const void> keeper;
    std::string path;  ///< where it was read from, for messages
};

/// Finds and opens font files by name. The desktop maps them from a list of folders, the web
/// build reads the copies packed into the page; the engine only parses what it is handed.
class FontSource {
public:
    virtual ~FontSource() = default;
    /// The file `name` ("DejaVuSans.ttf"), or nullopt when none of the places holds it.
    virtual std::optional<FontBytes> Open(std::string_view name) const = 0;
    /// The places looked in, as a message names them.
    virtual std::string Places() const = 0;

    /// Chooses the source for the current engine (or, before any engine, for the process);
    /// nullptr: none, and no text is drawn.
    static void Use(std::shared_ptr<const FontSource> source);
    /// The source chosen for the current engine or the context it was made in, or nullptr.
    static std::shared_ptr<const FontSource> Current();
};

}  // namespace engine
