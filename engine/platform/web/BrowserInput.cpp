// BrowserInput.cpp: emscripten's HTML5 events as touches, the wheel and keys of the engine.
#include "engine/platform/web/BrowserInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/web/BrowserCanvas.h"

namespace engine {
namespace {

// Turns the browser's touch, mouse, wheel and key events into calls on the engine's Input. Each
// handler gets the BrowserInput back from its user data, and page positions pass through the
// canvas to become screen points. Mouse, wheel and keys go nearly straight on, while touches first
// go through the list of fingers down, whose front is the one the engine hears about. When that
// finger leaves, its touch is closed before the next finger's is opened, so the engine has one
// finger's touch at a time.
constexpr const char* kStage = "#stage";
// What one notch of a mouse wheel scrolls, by the event's delta mode: pixels, lines, pages.
constexpr double kPixelsPerNotch = 100, kLinesPerNotch = 3, kPagesPerNotch = 1;

// Looks for an exact match with the browser's name for the key; when there is none, `key` is left
// unset, so it may be read only after true. Letters stand in both cases because Shift changes the
// name: a key pressed as "H" and let go as "h" must still release the same Key.
bool KeyOf(const char* name, Key& key) {
    static constexpr struct {
        const char* name;
        Key key;
    } kKeys[] = {{"ArrowUp", Key::Up},
                 {"ArrowDown", Key::Down},
                 {"ArrowLeft", Key::Left},
                 {"ArrowRight", Key::Right},
                 {" ", Key::Space},
                 {"Enter", Key::Return},
                 {"Escape", Key::Escape},
                 {"Tab", Key::Tab},
                 {"Shift", Key::Shift},
                 {"h", Key::H},
                 {"H", Key::H},
                 {"z", Key::Z},
                 {"Z", Key::Z},
                 {"Backspace", Key::Backspace}};
    for (const auto& k : kKeys)
        if (std::strcmp(name, k.name) == 0) {
            key = k.key;
            return true;
        }
    return false;
}

}  // namespace

// The event handlers, with the BrowserInput as their user data; true stops the browser's own
// handling of the event.
struct BrowserInput::Callbacks {
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto& self = *static_cast<BrowserInput*>(data);
        self.wake_();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The event also lists fingers that are merely resting on the page; only those it is
            // about may change the list.
            if (!t.isChanged) continue;
            const Vec2 at{float(t.clientX), float(t.clientY)};
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART: self.FingerDown(t.identifier, at); break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE: self.FingerMoved(t.identifier, at); break;
                case EMSCRIPTEN_EVENT_TOUCHEND: self.FingerUp(t.identifier, at, false); break;
                default: self.FingerUp(t.identifier, at, true); break;  // touchcancel
            }
        }
        // Keeps the browser from following the touch with mouse events of its own, which would
        // reach OnMouse as a second press.
        return EM_TRUE;
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto& self = *static_cast<BrowserInput*>(data);
        self.wake_();
        Input& input = self.engine_.input();
        const Vec2 at = self.Screen({float(e->clientX), float(e->clientY)});
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                if (e->button != 0) return EM_FALSE;
                self.mouseHeld_ = true;
                input.TouchBegan(at);
                return EM_TRUE;
            case EMSCRIPTEN_EVENT_MOUSEMOVE:
                // Without a held button the move is only a hover, so it must not reach the engine
                // as a drag.
                if (self.mouseHeld_)
                    input.TouchMoved(at);
                else
                    input.PointerMoved(at);
                return EM_FALSE;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                // The window also hears releases of presses that never began on the stage; those
                // have no touch to end.
                if (e->button != 0 || !self.mouseHeld_) return EM_FALSE;
                self.mouseHeld_ = false;
                input.TouchEnded(at);
                return EM_TRUE;
            default: return EM_FALSE;
        }
    }

    static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* data) {
        auto& self = *static_cast<BrowserInput*>(data);
        self.wake_();
        // Brings the three delta modes to notches: 3 lines or 100 pixels both give 1, and 50
        // pixels give 0.5.
        const double perNotch = e->deltaMode == DOM_DELTA_LINE   ? kLinesPerNotch
                                : e->deltaMode == DOM_DELTA_PAGE ? kPagesPerNotch
                                                                 : kPixelsPerNotch;
        Input& input = self.engine_.input();
        input.PointerMoved(self.Screen({float(e->mouse.clientX), float(e->mouse.clientY)}));
        // The page's y grows towards the player; a notch away from the player is y up.
        input.Scroll({float(e->deltaX / perNotch), float(-e->deltaY / perNotch)});
        return EM_TRUE;
    }

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
        auto& self = *static_cast<BrowserInput*>(data);
        Key key;
        // Keys the game does not use stay with the browser and ask for no frame.
        if (!KeyOf(e->key, key)) return EM_FALSE;
        self.wake_();
        if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
            // Repeats of a held key are dropped here but still kept from the browser, or holding
            // an arrow would scroll the page.
            if (!e->repeat) self.engine_.input().PressKey(key);
        } else {
            self.engine_.input().ReleaseKey(key);
        }
        // Arrows and space would scroll the page, Tab and Return move its focus and press a
        // button: the game does those itself (BrowserAccess gives the page's focus to its ring).
        return EM_TRUE;
    }
};

BrowserInput::BrowserInput(Engine& engine, const BrowserCanvas& canvas, std::function<void()> wake)
    : engine_(engine), canvas_(canvas), wake_(std::move(wake)) {
    emscripten_set_touchstart_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_touchmove_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_touchend_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_touchcancel_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_mousedown_callback(kStage, this, EM_FALSE, Callbacks::OnMouse);
    emscripten_set_wheel_callback(kStage, this, EM_FALSE, Callbacks::OnWheel);
    // Moves and releases are followed on the whole window, so a drag that leaves still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                      Callbacks::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    Callbacks::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    Callbacks::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, Callbacks::OnKey);
}

// The listeners hold `this`, so they must go before the object does. The call removes every
// listener set through emscripten's HTML5 interface, not just the ones set here.
BrowserInput::~BrowserInput() { emscripten_html5_remove_all_event_listeners(); }

Vec2 BrowserInput::Screen(Vec2 page) const { return canvas_.ToScreen(page); }

void BrowserInput::FingerDown(long id, Vec2 at) {
    fingers_.push_back({id, at, at, false});
    if (fingers_.size() == 1) engine_.input().TouchBegan(Screen(at));
}

std::vector<BrowserInput::Finger>::iterator BrowserInput::FingerOf(long id) {
    return std::find_if(fingers_.begin(), fingers_.end(),
                        [id](const Finger& f) { return f.id == id; });
}

void BrowserInput::FingerMoved(long id, Vec2 at) {
    const auto finger = FingerOf(id);
    if (finger == fingers_.end()) return;
    finger->at = at;
    const Vec2 travel = at - finger->start;
    // Once strayed, a finger stays so, even if it returns to its start. From (100, 200), a move to
    // (106, 208) is exactly 10 away and still a tap; (107, 208) is about 10.6 away and a drag.
    finger->strayed = finger->strayed || std::hypot(travel.x, travel.y) > kTapSlop;
    // Moves within the slop are held back, and other fingers' moves are only recorded, for
    // FollowFirst to use.
    if (finger == fingers_.begin() && finger->strayed) engine_.input().TouchMoved(Screen(at));
}

void BrowserInput::FingerUp(long id, Vec2 at, bool canceled) {
    const auto finger = FingerOf(id);
    if (finger == fingers_.end()) return;
    const bool followed = finger == fingers_.begin();
    // Copied because erasing ends the iterator's use, and `followed` is worked out earlier for the
    // same reason.
    const Finger gone = *finger;
    fingers_.erase(finger);
    if (!followed) return;
    Input& input = engine_.input();
    // A tap ends exactly where it began, whatever its small drift.
    const Vec2 end = Screen(gone.strayed ? at : gone.start);
    if (canceled || !fingers_.empty())
        input.TouchCanceled(end);
    else
        input.TouchEnded(end);
    FollowFirst();
}

void BrowserInput::FollowFirst() {
    if (fingers_.empty()) return;
    const Finger& next = fingers_.front();
    Input& input = engine_.input();
    // Begins at the old start and then jumps to the present place, so the engine sees the whole
    // travel made while the finger was not followed.
    input.TouchBegan(Screen(next.start));
    if (next.strayed) input.TouchMoved(Screen(next.at));
}

}  // namespace engine
