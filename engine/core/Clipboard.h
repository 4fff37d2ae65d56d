// Clipboard.h: the system's clipboard, as the front end in use offers it.
#pragma once

#include <functional>
#include <string>

namespace engine {

/// The window's clipboard (SDL's), the page's (navigator.clipboard), or none in a headless run.
class Clipboard {
public:
    Clipboard() = delete;  // deleted on purpose: static operations only

    /// Puts `text` on the clipboard; true when the front end took it.
    using Writer = std::function<bool(const std::string& text)>;

    /// True when the text was handed to the clipboard; false when this run has none.
    static bool Copy(const std::string& text);
    /// The writer of the current engine (or, before any engine, of the process); an empty one
    /// leaves the run without a clipboard.
    static void SetWriter(Writer writer);
};

}  // namespace engine
