// BrowserRun.cpp: the page's frame loop: run a frame, draw it when it changed, show it.
#include "engine/platform/web/BrowserRun.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/UrlOpener.h"
#include "engine/platform/web/BrowserCanvas.h"
#include "engine/platform/web/BrowserDataFolder.h"
#include "engine/platform/web/BrowserInput.h"
#include "engine/platform/web/WebAudioDevice.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/FramePainter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr double kFlushMilliseconds = 2000;  // how often files go back to IndexedDB

// Questions a test or a tool can ask the running page: Module.slipwayScene() names the open
// scene; Module.slipwayLocate(name) gives where the first active object of that name shows
// on the page ({x, y, width, height} in CSS pixels), or null.
// clang-format off
EM_JS(void, slipway_install_queries, (), {
    Module.slipwayScene = () => UTF8ToString(_slipway_scene());
    Module.slipwayLocate = (name) => {
        const size = lengthBytesUTF8(name) + 1;
        const text = _malloc(size);
        stringToUTF8(name, text, size);
        const found = UTF8ToString(_slipway_locate(text));
        _free(text);
        return JSON.parse(found);
    };
});

EM_JS(void, slipway_open_page, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

struct BrowserApp {
    explicit BrowserApp(Engine& e) : engine(e), input(e, canvas), painter(texts) {
        AudioDevice::Use(&audio);
    }

    Engine& engine;
    BrowserCanvas canvas;
    BrowserInput input;
    WebAudioDevice audio;
    TextCache texts;
    FramePainter painter;
    std::unique_ptr<Texture> frame;
    double lastTime = -1;
    double lastFlush = 0;
    bool hidden = false;

    void RunFrame(double now) {
        const float seconds = lastTime < 0 ? 0.0f : static_cast<float>((now - lastTime) / 1000.0);
        lastTime = now;
        if (canvas.Layout() || !frame) {
            frame = std::make_unique<Texture>(Screen::width(), Screen::height());
            painter.Invalidate();
        }
        engine.Frame(seconds);
        const std::vector<PixelRect> changed = painter.Paint(engine, PixelView::Of(*frame));
        if (!changed.empty()) canvas.Present(*frame, changed);
        if (now - lastFlush >= kFlushMilliseconds) {
            lastFlush = now;
            FlushBrowserDataFolder();
        }
    }

    static EM_BOOL OnAnimationFrame(double now, void* data) {
        try {
            static_cast<BrowserApp*>(data)->RunFrame(now);
        } catch (const std::exception& e) {
            // The engine catches what game code throws; this is for the front end's own faults.
            Log::Error(std::string("Frame failed: ") + e.what());
        }
        return EM_TRUE;
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        auto& self = *static_cast<BrowserApp*>(data);
        const bool hidden = e->hidden != 0;
        if (hidden == self.hidden) return EM_FALSE;
        self.hidden = hidden;
        self.engine.SetPaused(hidden);
        if (hidden) FlushBrowserDataFolder();  // a phone may end a page in the background
        self.lastTime = -1;                    // no long step after coming back
        return EM_FALSE;
    }
};

BrowserApp* theApp = nullptr;  // the page's one app, for the queries

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* slipway_scene() {
    const Scene* scene = theApp ? theApp->engine.activeScene() : nullptr;
    return scene ? scene->name().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* slipway_locate(const char* name) {
    static std::string answer;
    answer = "null";
    if (!theApp) return answer.c_str();
    const Ref<SceneObject> object = theApp->engine.FindByName(name);
    const RectTransform* rect = object ? object->GetComponent<RectTransform>().Get() : nullptr;
    if (!rect) return answer.c_str();
    const Rect r = rect->ScreenRect();
    const Vec2 topLeft = theApp->canvas.ToPage({r.x, r.y + r.h});
    const Vec2 bottomRight = theApp->canvas.ToPage({r.x + r.w, r.y});
    answer = "{\"x\":" + std::to_string(topLeft.x) + ",\"y\":" + std::to_string(topLeft.y) +
             ",\"width\":" + std::to_string(bottomRight.x - topLeft.x) +
             ",\"height\":" + std::to_string(bottomRight.y - topLeft.y) + "}";
    return answer.c_str();
}

}  // extern "C"

void RunInBrowser(Engine& engine) {
    static BrowserApp* app = new BrowserApp(engine);  // lives as long as the page
    theApp = app;
    slipway_install_queries();
    UrlOpener::SetRunner([](const std::string&, const std::vector<std::string>& arguments) {
        if (arguments.empty()) return false;
        slipway_open_page(arguments.front().c_str());
        return true;
    });
    emscripten_set_visibilitychange_callback(app, EM_FALSE, BrowserApp::OnVisibility);
    emscripten_request_animation_frame_loop(BrowserApp::OnAnimationFrame, app);
}

}  // namespace engine
