// CanvasWalk.h: the graphics of every canvas in drawing order, shared by drawing and hit tests.
#pragma once

#include <functional>

namespace engine {

class Engine;
class Graphic;
class SceneObject;

/// Visits each enabled graphic on an active object under a canvas, back to front: canvases by
/// sorting order, then hierarchy order; inside a canvas, parents before children. `alpha` is
/// the product of the animation alphas on the graphic's object and above it.
void ForEachCanvasGraphic(const Engine& engine,
                          const std::function<void(Graphic&, float alpha)>& visit);

/// Visits each active object under a canvas in the same order, whether it draws or not: what
/// is laid out there, the things a keyboard steps through among it.
void ForEachCanvasObject(const Engine& engine, const std::function<void(SceneObject&)>& visit);

}  // namespace engine
