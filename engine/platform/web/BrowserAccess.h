// BrowserAccess.h: the page for a player with a screen reader: the game's lines in a live
// region, the screen's buttons as real buttons, and the browser's wish for calm motion.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class BrowserCanvas;
class Engine;
class Scene;

/// Reads the browser's `prefers-reduced-motion` into Application's system wish, now and again
/// whenever it changes. Called before the engine is made, so the first scene already heeds it.
void WatchBrowserMotionWish();

/// An off-screen live region says each line the game says (the Announcer's). Over the canvas
/// lie real, invisible buttons, one for each button of the keyboard's order (KeyboardFocus),
/// named as the game names it and placed where it is drawn; the one in the keyboard's ring holds
/// the page's focus, so a screen reader says it. A screen reader's press on one of them is a
/// click of the game's button, and its moving onto one moves the ring there. The stage is an
/// application to the screen reader, so the arrow keys reach the game.
class BrowserAccess {
public:
    /// `wake` asks the page for a frame: a press from the page comes between frames.
    BrowserAccess(Engine& engine, const BrowserCanvas& canvas, std::function<void()> wake);
    /// After each frame: the new lines are said; the buttons are laid out again when the
    /// screen changed, at most every `kLayoutMs` while it moves (`still`: the frame changed
    /// nothing, so the page may rest now: they are laid out as it stands).
    void AfterFrame(double nowMs, bool still);
    /// From the page: the button at `index` of the order was pressed, or took the page's focus.
    void Press(int index);
    void Focused(int index);

    static constexpr double kLayoutMs = 250;

private:
    /// The button at `index` of the order as the page's buttons stand; absent when there is
    /// none there now.
    Ref<Button> ButtonAt(int index) const;

    Engine& engine_;
    const BrowserCanvas& canvas_;
    std::function<void()> wake_;
    std::vector<Ref<Button>> order_;  // as the page's buttons stand
    std::string laidOut_;             // what they were last told
    Ref<Button> ringOn_;              // the button the page's focus was given
    double lastLayout_ = -1e9;
    bool framesSince_ = true;       // frames ran since the last layout
    const Scene* scene_ = nullptr;  // the scene they were laid out for
};

}  // namespace engine
