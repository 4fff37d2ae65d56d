// BrowserClipboard.cpp: navigator.clipboard from the game.
#include "engine/platform/web/BrowserClipboard.h"

#include <emscripten.h>

namespace engine {
namespace {

// clang-format off
EM_JS(int, slipway_copy_text, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    const copied = UTF8ToString(text);
    navigator.clipboard.writeText(copied).then(
        () => { Module.slipwayCopied = copied; },
        (error) => console.warn("the clipboard refused the level's code: " + error));
    return 1;
});
// clang-format on

}  // namespace

// The writer keeps no state, and its true means only that the write was asked for: the browser's
// answer comes later, in slipway_copy_text's promise, so a refusal then cannot turn the result to
// false.
Clipboard::Writer BrowserClipboard() {
    return [](const std::string& text) { return slipway_copy_text(text.c_str()) != 0; };
}

}  // namespace engine
