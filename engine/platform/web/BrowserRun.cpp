// BrowserRun.cpp: the page's frame loop: run a frame, draw it when it changed, show it, and
// once the picture stands still ask for no frame until an event or the game's next routine.
#include "engine/platform/web/BrowserRun.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/EngineContext.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/UrlOpener.h"
#include "engine/json/Json.h"
#include "engine/platform/web/BrowserAccess.h"
#include "engine/platform/web/BrowserCanvas.h"
#include "engine/platform/web/BrowserDataFolder.h"
#include "engine/platform/web/BrowserInput.h"
#include "engine/platform/web/WebAudioDevice.h"
#include "engine/platform/web/WebVibrator.h"
#include "engine/render/AudioDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/render/Vibrator.h"
#include "engine/ui/FramePainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr double kFlushMilliseconds = 2000;       // how often changed files go to IndexedDB
constexpr double kClipsAfterMilliseconds = 2000;  // the music is made by then in any case
// A frame whose game work took this long has its texts laid out, its picture drawn and (when
// that is long too) shown each in a task of its own, one right after the other.
constexpr double kPaintApartMilliseconds = 8;
// A browser runs a longer timer at once; a sleep that long (or with nothing due) waits for an
// event alone.
constexpr double kLongestTimerMs = 2147483647;

// Questions a test or a tool can ask the running page: Module.slipwayScene() names the open
// scene; Module.slipwayLocate(name) gives where the first active object of that name shows
// on the page ({x, y, width, height} in CSS pixels), or null; Module.slipwayText(name) gives
// the text of its label, or null; Module.slipwayFramesRun() counts the frames the game ran.
// clang-format off
EM_JS(void, slipway_install_queries, (), {
    Module.slipwayScene = () => UTF8ToString(_slipway_scene());
    Module.slipwayFramesRun = () => _slipway_frames_run();
    const ask = (query, name) => {
        const size = lengthBytesUTF8(name) + 1;
        const text = _malloc(size);
        stringToUTF8(name, text, size);
        const found = UTF8ToString(query(text));
        _free(text);
        return JSON.parse(found);
    };
    Module.slipwayLocate = (name) => ask(_slipway_locate, name);
    Module.slipwayText = (name) => ask(_slipway_text, name);
});

EM_JS(void, slipway_open_page, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

// The page's life as the game sees it: hidden, out of focus or a phone held sideways (the page
// shows "turn your phone" then) is a pause, and while hidden or sideways no frame runs, so the
// game waits; leaving the page (a reload, a closed tab, another address) ends the run. A page
// kept by the browser to come back to (pageshow with `persisted`) may end again later. A new
// size or pixel ratio (a zoom, another screen) wakes the page to lay the canvas out again.
EM_JS(void, slipway_watch_page, (), {
    let blurred = false;
    const sideways = window.matchMedia("(orientation: landscape) and (pointer: coarse) and (max-height: 540px)");
    const update = () => {
        const held = document.hidden || sideways.matches;
        _slipway_page_paused(held || blurred ? 1 : 0, held ? 1 : 0);
    };
    update();
    document.addEventListener("visibilitychange", update);
    sideways.addEventListener("change", update);
    window.addEventListener("resize", () => _slipway_page_wake());
    const watchRatio = () => {
        window.matchMedia("(resolution: " + window.devicePixelRatio + "dppx)")
            .addEventListener("change", () => { _slipway_page_wake(); watchRatio(); }, {once: true});
    };
    watchRatio();
    window.addEventListener("blur", () => { blurred = true; update(); });
    window.addEventListener("focus", () => { blurred = false; update(); });
    window.addEventListener("beforeunload", () => _slipway_page_quit());
    window.addEventListener("pagehide", () => _slipway_page_quit());
    window.addEventListener("pageshow", (e) => { if (e.persisted) _slipway_page_back(); });
});
// clang-format on

struct BrowserApp {
    explicit BrowserApp(Engine& e)
        : engine(e),
          input(e, canvas, [this] { Wake(); }),
          access(e, canvas, [this] { Wake(); }),
          painter(texts) {
        AudioDevice::Use(&audio);
        Vibrator::Use(&vibrator);
    }

    Engine& engine;
    BrowserCanvas canvas;
    BrowserInput input;
    BrowserAccess access;
    WebAudioDevice audio;
    WebVibrator vibrator;
    TextCache texts;
    FramePainter painter;
    // At rest the page sleeps until an event or the game's next routine.
    FramePacer pacer{true, std::numeric_limits<double>::infinity()};
    std::unique_ptr<Texture> frame;
    double lastBegin = -1;    // when the last frame began (ms of the page's clock), -1: none yet
    bool frameAsked = false;  // an animation frame is on its way
    long timer = 0;           // the timer of a sleep, 0 when none
    long clipsTimer = 0;      // the timer of the next piece of the waiting clips, 0 when none
    bool sleeping = false;    // the last frame said: nothing more until an event or the timer
    int framesRun = 0;
    double lastFlush = 0;
    bool paused = false;
    bool held = false;  // hidden or held sideways: no frames
    bool quit = false;
    double firstShown = -1;      // when the first frame went onto the canvas
    bool firstPaintDue = false;  // and the browser has not painted it yet
    // What is left to do for the frame that ran last: lay out its texts, draw it, show it.
    enum class Stage { None, LayOut, Draw, Show };
    Stage due = Stage::None;
    long stageTimer = 0;             // the timer of the task of the stage due, 0 when none
    double frameBegun = 0;           // when that frame began
    std::vector<PixelRect> changed;  // what its drawing changed, to be shown

    void RunFrame(double now) {
        frameAsked = false;
        // A frame still waiting for its paint is painted and shown first; this frame then
        // runs, and asks for the next itself.
        if (due != Stage::None) {
            if (stageTimer) emscripten_clear_timeout(std::exchange(stageTimer, 0));
            while (due != Stage::None) RunStage();
            if (timer) emscripten_clear_timeout(std::exchange(timer, 0));
        }
        if (held) return;  // SetPaused asks for the next frame
        // The browser paints once the animation frame's work is done: the first frame is seen
        // sooner when the frame after it waits for the next one.
        if (std::exchange(firstPaintDue, false)) return AskFrame();
        sleeping = false;
        const FramePacer::Steps steps = pacer.Begin(lastBegin < 0 ? 0 : (now - lastBegin) / 1000);
        lastBegin = now;
        if (canvas.Layout() || !frame) {
            frame = std::make_unique<Texture>(canvas.pixels().width, canvas.pixels().height);
            painter.Invalidate();
        }
        const double gameBegun = emscripten_get_now();
        if (steps.still > 0) engine.Frame(static_cast<float>(steps.still));
        engine.Frame(static_cast<float>(steps.frame));
        ++framesRun;
        frameBegun = now;
        // The game's work, the texts' layout, the drawing and the showing of a long frame (a
        // scene built, the first frame), each long on a slow phone, hold the page up one
        // after the other, not as one.
        if (emscripten_get_now() - gameBegun >= kPaintApartMilliseconds) {
            due = Stage::LayOut;
            stageTimer = emscripten_set_timeout(OnStageTimer, 0, this);
            return;
        }
        due = Stage::Draw;
        RunStage();
        if (emscripten_get_now() - gameBegun >= kPaintApartMilliseconds)
            stageTimer = emscripten_set_timeout(OnStageTimer, 0, this);
        else
            RunStage();
    }

    /// The stage due of the frame that ran last; the next becomes due.
    void RunStage() {
        switch (std::exchange(due, Stage::None)) {
            case Stage::None: return;
            case Stage::LayOut:
                due = Stage::Draw;
                return painter.LayOutTexts(engine, PixelView::Of(*frame));
            case Stage::Draw:
                due = Stage::Show;
                changed = painter.Paint(engine, PixelView::Of(*frame));
                return;
            case Stage::Show: return ShowFrame();
        }
    }

    /// Shows what the frame's drawing changed, and asks for the next frame.
    void ShowFrame() {
        const double now = frameBegun;
        access.AfterFrame(now, changed.empty());
        if (!changed.empty()) {
            canvas.Present(*frame, changed);
            if (firstShown < 0) {
                firstShown = now;
                firstPaintDue = true;
            }
        }
        // The music waits for the player's first touch anyway: it is made once the screen
        // rests, or after a while, rather than while the first frames are due; a piece a task,
        // between the frames, so that no task holds the page up for long.
        if (firstShown >= 0 && (changed.empty() || now - firstShown >= kClipsAfterMilliseconds))
            MakeClipsSoon();
        if (now - lastFlush >= kFlushMilliseconds) {
            lastFlush = now;
            FlushBrowserDataFolder();
        }
        Schedule(pacer.End(!changed.empty(), engine.SecondsUntilDue(), paused),
                 emscripten_get_now() - now);
    }

    /// The next frame: at the display's next refresh while the picture moves, else after the
    /// wait (a timer, then an animation frame), or sooner when an event wakes the page.
    void Schedule(const FrameWait& wait, double spentMs) {
        if (wait.seconds <= FramePacer::kFrameSeconds) return AskFrame();
        sleeping = wait.untilEvent;
        // The animation frame after the timer comes up to one refresh later.
        const double delay = wait.seconds * 1000 - spentMs - FramePacer::kFrameSeconds * 1000;
        if (delay <= 0) return AskFrame();
        if (delay < kLongestTimerMs) timer = emscripten_set_timeout(OnTimer, delay, this);
    }

    /// The next piece of the waiting clips, in a task of its own, unless one is on its way.
    void MakeClipsSoon() {
        if (clipsTimer || !audio.ClipsWaiting()) return;
        clipsTimer = emscripten_set_timeout(OnClipsTimer, 0, this);
    }

    void AskFrame() {
        if (held || std::exchange(frameAsked, true)) return;
        emscripten_request_animation_frame(OnAnimationFrame, this);
    }

    /// Before an event is handed in: the time the page slept passes now, in a frame of its
    /// own, so the frame that answers the event has the usual length; and that frame is asked.
    void Wake() {
        if (timer) emscripten_clear_timeout(std::exchange(timer, 0));
        if (std::exchange(sleeping, false) && lastBegin >= 0) {
            const double now = emscripten_get_now();
            const FramePacer::Steps steps = pacer.Begin((now - lastBegin) / 1000);
            if (steps.still > 0) engine.Frame(static_cast<float>(steps.still));
            lastBegin = now - steps.frame * 1000;
        }
        AskFrame();
    }

    /// `hold`: no frame runs until it is lifted, and the time between does not pass in the game.
    void SetPaused(bool pause, bool hold) {
        if (hold != held) {
            held = hold;
            sleeping = false;
            lastBegin = -1;  // no long step after coming back
            if (!held) AskFrame();
        }
        if (pause == paused) return;
        Wake();
        paused = pause;
        engine.SetPaused(pause);
        if (pause) FlushBrowserDataFolder(true);  // a phone may end a page in the background
        lastBegin = -1;
    }

    // Once per page: the quit handlers record the run's end, and the files they wrote go to
    // the browser's storage.
    void Quit() {
        if (std::exchange(quit, true)) return;
        const CurrentContextScope scope(engine.sharedContext());
        engine.Quit();
        FlushBrowserDataFolder(true);
    }

    /// Runs one of the handlers above; the engine catches what game code throws, and this
    /// catches the front end's own faults.
    template <class Handler>
    static void Guarded(const char* what, Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " failed: " + e.what());
        }
    }

    static EM_BOOL OnAnimationFrame(double now, void* data) {
        Guarded("Frame", [&] { static_cast<BrowserApp*>(data)->RunFrame(now); });
        return EM_FALSE;  // each frame asks for the next itself
    }

    // The stage due, in a task of its own; the next one gets the next task.
    static void OnStageTimer(void* data) {
        auto* app = static_cast<BrowserApp*>(data);
        app->stageTimer = 0;
        Guarded("Paint", [&] {
            app->RunStage();
            if (app->due != Stage::None)
                app->stageTimer = emscripten_set_timeout(OnStageTimer, 0, app);
        });
    }

    static void OnClipsTimer(void* data) {
        auto* app = static_cast<BrowserApp*>(data);
        app->clipsTimer = 0;
        Guarded("Music", [&] {
            if (app->audio.MakeWaitingClipsPiece()) app->MakeClipsSoon();
        });
    }

    static void OnTimer(void* data) {
        auto* app = static_cast<BrowserApp*>(data);
        app->timer = 0;
        app->AskFrame();
    }
};

BrowserApp* theApp = nullptr;  // the page's one app, for the queries

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void slipway_page_paused(int paused, int held) {
    if (theApp) BrowserApp::Guarded("Pause", [&] { theApp->SetPaused(paused != 0, held != 0); });
}

EMSCRIPTEN_KEEPALIVE void slipway_page_quit() {
    if (theApp) BrowserApp::Guarded("Quit", [] { theApp->Quit(); });
}

EMSCRIPTEN_KEEPALIVE void slipway_page_back() {
    if (theApp) theApp->quit = false;
}

EMSCRIPTEN_KEEPALIVE void slipway_page_wake() {
    if (theApp) BrowserApp::Guarded("Wake", [] { theApp->Wake(); });
}

EMSCRIPTEN_KEEPALIVE int slipway_frames_run() { return theApp ? theApp->framesRun : 0; }

EMSCRIPTEN_KEEPALIVE const char* slipway_scene() {
    const Scene* scene = theApp ? theApp->engine.activeScene() : nullptr;
    return scene ? scene->name().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* slipway_text(const char* name) {
    static std::string answer;
    answer = "null";
    const Ref<SceneObject> object = theApp ? theApp->engine.FindByName(name) : Ref<SceneObject>();
    const Text* label = object ? object->GetComponent<Text>().Get() : nullptr;
    if (label) answer = Json(label->text).dump();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* slipway_locate(const char* name) {
    static std::string answer;
    answer = "null";
    if (!theApp) return answer.c_str();
    const Ref<SceneObject> object = theApp->engine.FindByName(name);
    const RectTransform* rect = object ? object->GetComponent<RectTransform>().Get() : nullptr;
    if (!rect) return answer.c_str();
    const Rect box = theApp->canvas.ToPageBox(rect->ScreenRect());
    answer = "{\"x\":" + std::to_string(box.x) + ",\"y\":" + std::to_string(box.y) +
             ",\"width\":" + std::to_string(box.w) + ",\"height\":" + std::to_string(box.h) + "}";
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
    slipway_watch_page();
    // The first frame goes onto the canvas in a task of its own right after this one, for the
    // browser's next paint rather than a whole animation frame later: the start-up and the
    // first frame, each long, hold the page up one after the other, not as one.
    emscripten_set_timeout(
        [](void* data) { BrowserApp::OnAnimationFrame(emscripten_get_now(), data); }, 0, app);
}

}  // namespace engine
