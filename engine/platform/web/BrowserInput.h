// BrowserInput.h: the page's touches, mouse and keys turned into the engine's input.
#pragma once

namespace engine {

class BrowserCanvas;
class Engine;

/// Listens on the full-page "#stage" (touches, mouse presses) and the window (mouse moves
/// and releases, keys). The first finger or the mouse is the one touch; the page's own
/// scrolling, zooming and the mouse events a browser makes up from fingers are blocked.
class BrowserInput {
public:
    BrowserInput(Engine& engine, const BrowserCanvas& canvas);
    ~BrowserInput();
    BrowserInput(const BrowserInput&) = delete;             // deleted on purpose: callbacks hold it
    BrowserInput& operator=(const BrowserInput&) = delete;  // deleted on purpose

private:
    struct Callbacks;
    Engine& engine_;
    const BrowserCanvas& canvas_;
    bool mouseHeld_ = false;
    long finger_ = -1;  // the tracked finger, -1 when none
};

}  // namespace engine
