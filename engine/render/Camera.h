// Camera.h: the orthographic camera that maps the world onto the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

/// An orthographic camera looking down the z axis from its object's position. It fills the
/// whole logical screen: `orthographicSize` world units from the centre to the top edge.
class Camera : public Component {
public:
    float orthographicSize = 5;                         ///< half the view height, world units
    Color backgroundColor = Color::Rgba8(49, 77, 121);  ///< what the screen clears to

    /// The screen's size in points.
    int pixelWidth() const;
    int pixelHeight() const;

    /// World point to screen point (origin bottom-left, y up); z is the point's depth
    /// relative to the camera.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// Screen point to world point on the camera's own depth plane.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    /// World units per screen point.
    float WorldUnitsPerPixel() const;

    /// The first active camera on an object tagged "MainCamera", else the first active camera;
    /// absent when there is none.
    static Ref<Camera> Main(const Engine& engine);
};

}  // namespace engine
