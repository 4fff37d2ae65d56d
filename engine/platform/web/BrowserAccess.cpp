// BrowserAccess.cpp: the live region, the buttons over the canvas, and prefers-reduced-motion.
#include "engine/platform/web/BrowserAccess.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/core/Announcer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/platform/web/BrowserCanvas.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Mirrors the game into the page for assistive technology: announced lines go to a live region,
// and the game's buttons become invisible HTML buttons over the canvas. AfterFrame sends data out
// as JSON through the EM_JS functions; page events come back through the exported C functions,
// which reach the object by this pointer. The index links both sides: the nth HTML button stands
// for order_[n], so the two lists are refreshed in the same pass. The constructor creates the
// elements that the other scripts look up, so it has to run before them.
BrowserAccess* theAccess = nullptr;  // the page's one, for its events

// clang-format off
EM_JS(int, slipway_reduced_motion_watch, (), {
    const wish = window.matchMedia("(prefers-reduced-motion: reduce)");
    wish.addEventListener("change", () => _slipway_reduced_motion(wish.matches ? 1 : 0));
    return wish.matches ? 1 : 0;
});

// The live region sits outside the stage, out of sight; each line is a paragraph of its own, so
// a screen reader says every new one, the same words twice included. The stage is an
// application: the screen reader hands the keys to the game. The buttons lie over the canvas,
// invisible and untouchable (touches go to the canvas below), in the game's order.
EM_JS(void, slipway_access_install, (), {
    const hidden = "position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);" +
                   "clip-path:inset(50%);white-space:nowrap;";
    const said = document.createElement("div");
    said.id = "said";
    said.setAttribute("aria-live", "polite");
    said.style.cssText = hidden;
    document.body.appendChild(said);
    const stage = document.getElementById("stage");
    stage.setAttribute("role", "application");
    stage.setAttribute("aria-label", "Slipway");
    const buttons = document.createElement("div");
    buttons.id = "buttons";
    buttons.style.cssText = "position:absolute;inset:0;pointer-events:none;";
    stage.appendChild(buttons);
});

// Keeps the newest eight paragraphs: with 6 in the region and 4 new lines, the 2 oldest are
// removed.
EM_JS(void, slipway_access_say, (const char* json), {
    const said = document.getElementById("said");
    for (const line of JSON.parse(UTF8ToString(json))) {
        const p = document.createElement("p");
        // textContent keeps a line plain text, even if it contains markup characters.
        p.textContent = line;
        said.appendChild(p);
    }
    while (said.childElementCount > 8) said.firstElementChild.remove();
});

// Adds and removes elements only at the end and reuses the rest, so page focus on a remaining
// button survives a new layout. Going from 5 buttons to 3 drops the last two and updates the first
// three.
EM_JS(void, slipway_access_buttons, (const char* json), {
    const box = document.getElementById("buttons");
    const wanted = JSON.parse(UTF8ToString(json));
    while (box.childElementCount > wanted.length) box.lastElementChild.remove();
    while (box.childElementCount < wanted.length) {
        // Fixed for the life of the element: since the list changes only at its end, a button's
        // position never shifts.
        const index = box.childElementCount;
        const b = document.createElement("button");
        b.style.cssText = "position:absolute;opacity:0;pointer-events:none;margin:0;padding:0;" +
                          "border:0;background:none;";
        b.addEventListener("click", (e) => { e.preventDefault(); _slipway_access_press(index); });
        // Also fires when slipway_access_focus_button moves the focus by script; Focused then
        // finds the ring already on that button and returns.
        b.addEventListener("focus", () => _slipway_access_focus(index));
        box.appendChild(b);
    }
    wanted.forEach((w, i) => {
        const b = box.children[i];
        if (b.textContent !== w.name) b.textContent = w.name;
        b.style.left = w.x + "px"; b.style.top = w.y + "px";
        b.style.width = w.width + "px"; b.style.height = w.height + "px";
    });
});

// An index past the end gives no element and is ignored. preventScroll stops the browser from
// scrolling the page towards the focused button.
EM_JS(void, slipway_access_focus_button, (int index), {
    const b = document.getElementById("buttons").children[index];
    if (b && document.activeElement !== b) b.focus({preventScroll: true});
});
// clang-format on

}  // namespace

// One call does two things: it returns the present setting and registers a listener that reports
// later changes through slipway_reduced_motion. Each further call would add another listener.
void WatchBrowserMotionWish() {
    Application::SetSystemReducesMotion(slipway_reduced_motion_watch());
}

BrowserAccess::BrowserAccess(Engine& engine, const BrowserCanvas& canvas,
                             std::function<void()> wake)
    : engine_(engine), canvas_(canvas), wake_(std::move(wake)) {
    theAccess = this;
    slipway_access_install();
}

// Announcements go out on every call. The buttons are laid out only if the ring moved, the scene
// or a button went away, the picture is at rest, or kLayoutMs has passed since the last layout.
void BrowserAccess::AfterFrame(double nowMs, bool still) {
    const CurrentContextScope scope(engine_.sharedContext());
    if (const std::vector<std::string> lines = Announcer::Take(); !lines.empty())
        slipway_access_say(Json(lines).dump().c_str());

    const Ref<KeyboardFocus> focus = KeyboardFocus::Find(engine_);
    const Ref<Button> ring = focus && focus->shown() ? focus->focused() : Ref<Button>{};
    const bool ringMoved = !(ring == ringOn_);
    // A new scene, or a button gone: its buttons are laid out at once.
    const Scene* scene = engine_.activeScene();
    const bool gone = scene != scene_ || std::any_of(order_.begin(), order_.end(),
                                                     [](const Ref<Button>& b) { return !b; });
    // framesSince_ is false only right after a layout, so a still picture does not cause one on
    // two calls running: layout, skip, layout.
    const bool resting = still && framesSince_;
    framesSince_ = true;
    if (!ringMoved && !gone && !resting && nowMs - lastLayout_ < kLayoutMs) return;
    lastLayout_ = nowMs;
    framesSince_ = false;
    scene_ = scene;
    order_ = KeyboardFocus::Order(engine_);
    Json buttons = Json::array();
    int ringAt = -1;
    for (size_t i = 0; i < order_.size(); ++i) {
        const Button& button = *order_[i];
        // A button without a RectTransform still gets an entry, made from an empty Rect, so that
        // the indices keep matching order_.
        const Ref<RectTransform> rect = RectTransform::Of(button.sceneObject());
        const Rect box = canvas_.ToPageBox(rect ? rect->ScreenRect() : Rect{});
        buttons.push_back({{"name", button.AccessibleName()},
                           {"x", box.x},
                           {"y", box.y},
                           {"width", box.w},
                           {"height", box.h}});
        if (order_[i] == ring) ringAt = static_cast<int>(i);
    }
    // The page is touched only when a name, a box or the number of buttons differs from what was
    // last sent.
    if (std::string text = buttons.dump(); text != laidOut_) {
        slipway_access_buttons(text.c_str());
        laidOut_ = std::move(text);
    }
    // Must follow slipway_access_buttons, which may have just created the element. ringAt is still
    // -1 when no ring is shown or its button is not in the order, and the page's focus is then
    // left alone.
    if (ringMoved && ringAt >= 0) slipway_access_focus_button(ringAt);
    ringOn_ = ring;
}

// Gives an empty Ref for an index outside order_; an entry whose button has since gone is empty as
// well, so callers test the result.
Ref<Button> BrowserAccess::ButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(order_.size())) return {};
    return order_[index];
}

// Arrives from a page event, outside AfterFrame, so it sets the engine's context itself. Without a
// KeyboardFocus the click still goes through, whereas Focused does nothing.
void BrowserAccess::Press(int index) {
    const Ref<Button> button = ButtonAt(index);
    if (!button) return;
    const CurrentContextScope scope(engine_.sharedContext());
    if (const Ref<KeyboardFocus> focus = KeyboardFocus::Find(engine_)) focus->Focus(button);
    button->Click();
    wake_();
}

// Carries page focus into the game. Returning early when the ring is already there ends the echo
// from AfterFrame's own focus call, and setting ringOn_ keeps the next AfterFrame from taking this
// as a ring move.
void BrowserAccess::Focused(int index) {
    const Ref<Button> button = ButtonAt(index);
    if (!button) return;
    const CurrentContextScope scope(engine_.sharedContext());
    const Ref<KeyboardFocus> focus = KeyboardFocus::Find(engine_);
    if (!focus || (focus->shown() && focus->focused() == button)) return;
    focus->Focus(button);
    ringOn_ = button;  // the page's focus is there already
    wake_();
}

}  // namespace engine

extern "C" {

// Called by name from the page's scripts: extern "C" gives it a plain symbol, and
// EMSCRIPTEN_KEEPALIVE stops the linker from dropping a function that no C++ code calls.
EMSCRIPTEN_KEEPALIVE void slipway_reduced_motion(int reduce) {
    engine::Application::SetSystemReducesMotion(reduce != 0);
}

EMSCRIPTEN_KEEPALIVE void slipway_access_press(int index) {
    if (engine::theAccess) engine::theAccess->Press(index);
}

EMSCRIPTEN_KEEPALIVE void slipway_access_focus(int index) {
    if (engine::theAccess) engine::theAccess->Focused(index);
}

}  // extern "C"
