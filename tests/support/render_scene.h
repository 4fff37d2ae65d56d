// render_scene.h: a tiny hand-made scene for drawing and widget tests: camera, sprites, a canvas.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/RectTransform.h"

namespace slipway::testing {

inline constexpr engine::Color kBackground{0.1f, 0.2f, 0.4f, 1};
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

/// An engine with one empty scene, a main camera 10 world units tall on the default screen,
/// and helpers to add sprites and canvas widgets and to draw a frame.
class RenderScene {
public:
    RenderScene() : engine({{"Test", [](engine::Engine&) {}}}) {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine.LoadSceneNow("Test");
        auto eye = engine.CreateObject("Main Camera");
        eye->tag = "MainCamera";
        eye->transform().SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
    }
    ~RenderScene() {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    engine::Ref<engine::SpriteRenderer> Sprite(
        engine::Vec3 at, float size, engine::Color color,
        engine::SpriteShape shape = engine::SpriteShape::Square, int sortingOrder = 0) {
        auto o = engine.CreateObject("Sprite");
        o->transform().SetLocalPosition(at);
        o->transform().SetLocalScale({size, size, 1});
        auto s = o->AddComponent<engine::SpriteRenderer>();
        s->color = color;
        s->shape = shape;
        s->sortingOrder = sortingOrder;
        return s;
    }

    /// A screen-space canvas scaled from 720 x 1280.
    engine::Ref<engine::SceneObject> Canvas() {
        if (canvas) return canvas;
        canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::CanvasScaler>();
        return canvas;
    }

    /// A child of `parent` (the canvas by default) with a centred rectangle.
    engine::Ref<engine::SceneObject> Widget(engine::Vec2 size, engine::Vec2 at = {0, 0},
                                            engine::Ref<engine::SceneObject> parent = {}) {
        auto o = (parent ? parent : Canvas())->CreateChild("Widget");
        o->AddComponent<engine::RectTransform>()->SetCentered(size, at);
        return o;
    }

    engine::Texture& Draw() {
        frame = engine::Texture(engine::Screen::width(), engine::Screen::height());
        engine::RenderFrame(engine, frame, texts);
        return frame;
    }

    /// The drawn pixel at a screen point (origin bottom-left, y up).
    engine::Color PixelAt(float x, float y) const {
        const int px = static_cast<int>(x), row = frame.height - 1 - static_cast<int>(y);
        return engine::Texture::Unpack(frame.pixels[static_cast<size_t>(row) * frame.width + px]);
    }

    engine::Engine engine;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::SceneObject> canvas;
    engine::Texture frame{0, 0};
    engine::TextCache texts;
};

/// Colours equal within 8-bit rounding and a little blending slack.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

/// How many pixels of two pictures of one size differ: a count a failure can print, where the
/// pixels themselves would fill the screen.
inline size_t DifferentPixels(const engine::Texture& a, const engine::Texture& b) {
    size_t different = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) different += a.pixels[i] != b.pixels[i];
    return different;
}

}  // namespace slipway::testing
