// ImmediateGui.h: an immediate-mode interface: code that draws and handles its controls in one
// call per control, every frame, with no widget objects to keep (a grid of cells, say).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawOp.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class GuiEventType { MouseDown, Repaint, Used };

/// The event an immediate-mode pass is handling. Positions are in the interface's own
/// coordinates: reference pixels from the top-left corner of its rectangle, y growing downwards.
struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    Vec2 mousePosition;  ///< for MouseDown: where the pointer went down
    /// Consumes the event: whatever handles it later in the same pass sees it as used.
    void Use() { type = GuiEventType::Used; }
};

/// What controls reach while a pass runs: the event, the "changed" mark, and drawing.
class Gui {
public:
    Gui() = delete;  // deleted on purpose: static operations only

    /// The event being handled; nullptr outside a pass.
    static GuiEvent* current();
    /// Set by a control whose value the event changed; cleared when a pass begins.
    static bool changed();
    static void MarkChanged();

    /// Drawing, recorded during a Repaint pass and ignored in any other.
    static void DrawRect(Rect rect, Color color, SpriteShape shape = SpriteShape::Square);
    static void Label(Rect rect, const std::string& text, int fontSize, Color color,
                      bool bold = false);
};

/// Runs `onGui` once for each event of a frame: a MouseDown when the pointer went down over
/// this interface's rectangle (and no widget above it caught it), then a Repaint that records what
/// is drawn; the canvas draws the recorded shapes in this graphic's place.
class ImmediateGui : public Graphic {
public:
    std::function<void()> onGui;

    /// Runs one event through `onGui` (the frame does this; tests may too).
    void Dispatch(GuiEvent& event);
    /// A screen point (origin bottom-left, y up) in this interface's coordinates.
    Vec2 ScreenToGui(Vec2 screen) const;
    /// The recorded drawing of the last Repaint, in screen pixels (top-left origin, y down).
    void AppendDraws(std::vector<DrawOp>& ops, float alpha) const;

    void OnFrame() override;

private:
    friend class Gui;
    struct Recorded {
        Rect rect;
        Color color;
        SpriteShape shape = SpriteShape::Square;
        std::string text;
        int fontSize = 0;
        bool bold = false;
    };
    std::vector<Recorded> drawn_, recording_;
};

}  // namespace engine
