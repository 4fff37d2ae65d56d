// Camera.cpp: the orthographic mapping between world and screen, and finding the main camera.
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::WorldUnitsPerPixel() const {
    return 2 * orthographicSize / static_cast<float>(pixelHeight());
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const float perUnit = 1 / WorldUnitsPerPixel();
    return {(world.x - eye.x) * perUnit + pixelWidth() * 0.5f,
            (world.y - eye.y) * perUnit + pixelHeight() * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec3 eye = transform().position();
    const float perPixel = WorldUnitsPerPixel();
    return {(screen.x - pixelWidth() * 0.5f) * perPixel + eye.x,
            (screen.y - pixelHeight() * 0.5f) * perPixel + eye.y, eye.z};
}

Ref<Camera> Camera::Main(const Engine& engine) {
    // As a visit of the active objects finds it: the first enabled camera, or the first one
    // tagged "MainCamera"; an object answers with its first camera only.
    std::shared_ptr<Camera> first;
    std::shared_ptr<Camera> tagged;
    for (auto& camera : engine.LiveComponentsOf<Camera>()) {
        const SceneObject& o = camera->sceneObject();
        if (!camera->enabled() || !o.activeInHierarchy() ||
            o.GetComponent<Camera>().Get() != camera.get())
            continue;
        if (!first || engine.VisitedBefore(o, first->sceneObject())) first = camera;
        if (o.tag == "MainCamera" && (!tagged || engine.VisitedBefore(o, tagged->sceneObject())))
            tagged = camera;
    }
    return tagged ? Ref<Camera>(tagged) : Ref<Camera>(first);
}

}  // namespace engine
