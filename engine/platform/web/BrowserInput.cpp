// BrowserInput.cpp: emscripten's HTML5 events as touches and keys of the engine's input.
#include "engine/platform/web/BrowserInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/platform/web/BrowserCanvas.h"

namespace engine {
namespace {

constexpr const char* kStage = "#stage";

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
        Input& input = self.engine_.input();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            if (self.finger_ < 0 && type == EMSCRIPTEN_EVENT_TOUCHSTART)
                self.finger_ = t.identifier;
            if (t.identifier != self.finger_) continue;  // only the first finger counts
            const Vec2 at = self.canvas_.ToScreen({float(t.clientX), float(t.clientY)});
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
                input.TouchBegan(at);
            else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
                input.TouchMoved(at);
            else {
                input.TouchEnded(at);
                self.finger_ = -1;
            }
        }
        return EM_TRUE;
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto& self = *static_cast<BrowserInput*>(data);
        Input& input = self.engine_.input();
        const Vec2 at = self.canvas_.ToScreen({float(e->clientX), float(e->clientY)});
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
                if (e->button != 0) return EM_FALSE;
                self.mouseHeld_ = true;
                input.TouchBegan(at);
                return EM_TRUE;
            case EMSCRIPTEN_EVENT_MOUSEMOVE:
                if (self.mouseHeld_)
                    input.TouchMoved(at);
                else
                    input.PointerMoved(at);
                return EM_FALSE;
            case EMSCRIPTEN_EVENT_MOUSEUP:
                if (e->button != 0 || !self.mouseHeld_) return EM_FALSE;
                self.mouseHeld_ = false;
                input.TouchEnded(at);
                return EM_TRUE;
            default: return EM_FALSE;
        }
    }

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
        auto& self = *static_cast<BrowserInput*>(data);
        Key key;
        if (!KeyOf(e->key, key)) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
            if (!e->repeat) self.engine_.input().PressKey(key);
        } else {
            self.engine_.input().ReleaseKey(key);
        }
        return EM_TRUE;  // arrows and space would scroll the page
    }
};

BrowserInput::BrowserInput(Engine& engine, const BrowserCanvas& canvas)
    : engine_(engine), canvas_(canvas) {
    emscripten_set_touchstart_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_touchmove_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_touchend_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_touchcancel_callback(kStage, this, EM_FALSE, Callbacks::OnTouch);
    emscripten_set_mousedown_callback(kStage, this, EM_FALSE, Callbacks::OnMouse);
    // Moves and releases are followed on the whole window, so a drag that leaves still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                      Callbacks::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    Callbacks::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    Callbacks::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, Callbacks::OnKey);
}

BrowserInput::~BrowserInput() { emscripten_html5_remove_all_event_listeners(); }

}  // namespace engine
