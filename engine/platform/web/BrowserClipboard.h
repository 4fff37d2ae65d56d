// BrowserClipboard.h: the page's clipboard (navigator.clipboard), for the engine's Clipboard.
#pragma once

#include "engine/core/Clipboard.h"

namespace engine {

/// Hands text to navigator.clipboard.writeText; false where the page has no clipboard (an
/// address that is not https or localhost). The browser writes it a moment later, and says in
/// the console when it refuses.
Clipboard::Writer BrowserClipboard();

}  // namespace engine
