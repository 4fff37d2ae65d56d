// RectTransform.h: the rectangle of a user-interface object, anchored in its parent's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// The usual anchored-rectangle model, in reference pixels. The anchors are fractions of the
/// parent's rectangle; the object's size is the anchors' span plus `sizeDelta`; its pivot (a
/// fraction of its own rectangle) sits `anchoredPosition` away from the anchor point.
/// The anchored position is the object's local position (x, y), so moving the transform moves
/// the rectangle and the two never disagree. Local scale scales the rectangle and its children.
/// A rectangle on a canvas's own object always covers the screen.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    /// Its place on the screen (and so its children's) is rounded to whole screen points, so
    /// that scrolling it moves what it holds by whole pixels, which the painter can copy.
    bool pixelSnap = false;

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The rectangle in local coordinates (origin at the pivot), reference pixels.
    Rect rect() const;
    /// rect().w, rect().h.
    Vec2 size() const;
    /// Sets sizeDelta so the rectangle has this size with the current anchors.
    void SetSize(Vec2 size);
    /// Anchors, pivot and size in one go for the common centred case.
    void SetCentered(Vec2 size, Vec2 position = {0, 0});
    /// Stretches over the whole parent (anchors 0..1, no inset).
    void Stretch();

    /// The rectangle in screen points (origin bottom-left, y up), worked out in double precision
    /// and rounded to 1/256 of a point: where a rectangle lies does not depend on how far its
    /// parents are from the screen's origin, so one moved by whole points moves exactly.
    Rect ScreenRect() const;
    /// The middle of that rectangle: where a tap on this widget lands.
    Vec2 ScreenCentre() const;
    /// Screen points per reference pixel at this object (the canvas scale times local scales).
    float ScreenScale() const;
    /// Converts a screen point into this rectangle's local coordinates.
    Vec2 ScreenToLocal(Vec2 screen) const;

    /// The rectangle of `object`, if it has one.
    static Ref<RectTransform> Of(const SceneObject& object);

    /// While one lives, no rectangle moves or changes (a frame's drawing is being put together):
    /// where each lies is worked out once and kept. Deleted copies: it owns what it keeps.
    class SameLayout {
    public:
        SameLayout();
        ~SameLayout();
        SameLayout(const SameLayout&) = delete;             // deleted on purpose: one owner
        SameLayout& operator=(const SameLayout&) = delete;  // deleted on purpose

    private:
        bool owner_ = false;
    };
};

}  // namespace engine
