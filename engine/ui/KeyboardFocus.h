// KeyboardFocus.h: Tab and Shift+Tab through the buttons a press could reach; Return clicks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawOp.h"
#include "engine/ui/Button.h"

namespace engine {

/// One per scene, beside the event system, so that every scene can be played with the keyboard
/// alone. Tab moves the focus to the next button, Shift+Tab to the one before, round at the
/// ends, in the order the scene lays its canvases out (the drawing order, back to front); Return
/// clicks the focused button. The first Tab starts at the first button in sight (Shift+Tab at the
/// last), so a long list is entered where it stands.
///
/// Only buttons a press could reach take the focus: interactable, enabled on an active object,
/// and on top at their centre, so a panel laid over the screen leaves only its own buttons. A
/// button inside a scroll view counts while the view itself is not covered, and the view
/// scrolls it into sight when it takes the focus.
///
/// The focus shows as a ring around the button, over the canvases, from a Tab until the pointer
/// is pressed. When the focused button goes (a switch that shows its other face, a panel that
/// opens over it), the focus moves to the button now in its place, else to the first one in
/// the order. A scene loaded again (Replay, a setting that redraws its screen) gets the focus
/// back on the button of the same path. Tab and Return are used up when the focus acts on them,
/// so a scene's own Return waits for a frame with no focus shown: the focus is made with the
/// scene's first canvas, before the scene's own handlers, and runs first.
class KeyboardFocus : public Component {
public:
    Color ringColor{1, 0.82f, 0, 1};  ///< the ring's band, bright on the dark screens
    Color ringEdge{0, 0, 0, 1};       ///< its edges, dark, so that it shows on light panels too
    float ringWidth = 5;              ///< the band, screen points
    float ringGap = 3;                ///< between the button's edge and the ring

    /// The focus of the engine's scene, if it has one.
    static Ref<KeyboardFocus> Find(const Engine& engine);
    /// The buttons Tab steps through now, in order.
    static std::vector<Ref<Button>> Order(const Engine& engine);

    Ref<Button> focused() const;
    /// A focus is shown: Return acts on it.
    bool shown() const { return shown_ && focused(); }
    /// Puts the focus on `button` (one of the order) and shows it, scrolled into sight.
    void Focus(const Ref<Button>& button);
    /// To the next button of the order (`by` 1, as Tab) or the one before (-1, Shift+Tab).
    void Step(int by);
    /// Hides the ring; the next Tab starts from the buttons in sight again.
    void Hide() { shown_ = false; }
    /// The ring's ops, none while no focus is shown.
    void AppendRing(std::vector<DrawOp>& ops) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// The focused button is gone: the one in its place takes the focus, else the first.
    void Replace();
    Ref<Button> focused_;
    bool shown_ = false;
    Rect lastRect_;            // where the focused button was on screen
    std::string focusedPath_;  // its object's path, for the scene's next load
};

}  // namespace engine
