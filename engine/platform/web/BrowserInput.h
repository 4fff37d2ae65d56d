// BrowserInput.h: the page's touches, mouse, wheel and keys turned into the engine's input.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BrowserCanvas;
class Engine;

/// Listens on the full-page "#stage" (touches, mouse presses, the wheel) and the window (mouse
/// moves and releases, keys). The engine has one touch: the first finger down, or the mouse.
/// As a phone player expects:
/// - a finger that stays within `kTapSlop` CSS pixels of where it went down is a tap there;
/// - a touch the system cancels (the notification shade, an edge gesture, a call) does
///   nothing;
/// - when the followed finger lifts while another is down, that lift does nothing and the
///   other finger is followed from where it went down, so its swipe counts.
/// The page's own scrolling, zooming and the mouse events a browser makes up from fingers are
/// blocked.
class BrowserInput {
public:
    /// How far a tap may drift, in CSS pixels (a phone's norm).
    static constexpr float kTapSlop = 10;

    /// `wake` runs before each event is handed to the engine.
    BrowserInput(Engine& engine, const BrowserCanvas& canvas, std::function<void()> wake);
    ~BrowserInput();
    BrowserInput(const BrowserInput&) = delete;             // deleted on purpose: callbacks hold it
    BrowserInput& operator=(const BrowserInput&) = delete;  // deleted on purpose

private:
    struct Callbacks;
    struct Finger {
        long id;
        Vec2 start, at;  // CSS pixels of the page
        bool strayed;    // went further than kTapSlop from its start
    };
    /// The finger of that id among those down, or the end of the list.
    std::vector<Finger>::iterator FingerOf(long id);
    void FingerDown(long id, Vec2 at);
    void FingerMoved(long id, Vec2 at);
    /// The finger lifted (`canceled` false) or was taken away by the system.
    void FingerUp(long id, Vec2 at, bool canceled);
    /// The engine's touch becomes the first finger down, from where it went down.
    void FollowFirst();
    Vec2 Screen(Vec2 page) const;

    Engine& engine_;
    const BrowserCanvas& canvas_;
    std::function<void()> wake_;
    bool mouseHeld_ = false;
    std::vector<Finger> fingers_;  // down now, in the order they went down; the first is followed
};

}  // namespace engine
