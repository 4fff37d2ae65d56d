// GameWindow.cpp: SDL window and its surface, and SDL events turned into input.
#include "engine/platform/GameWindow.h"

#include <time.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/QuietStderr.h"
#include "engine/platform/SdlCalls.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Opens the SDL window, feeds its events to the engine's input and hands out its surface for
// drawing. Open either returns a complete window or null with a message. Pump drains the event
// queue, maps pointer positions into the game's logical screen and tells the engine when to pause.
// For each frame Pixels has to come before Present: it fetches the surface and decides whether
// drawing goes straight into it or into a buffer, and Present relies on both results.
constexpr float kWindowHeightShare = 0.85f;

// SDL can start these drivers with no display at all, so a successful SDL_Init does not prove that
// a player can see anything. A null name counts as not headless and never reaches strcmp.
bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// On false `key` is left unset, so callers may read it only after true. Left and right modifiers,
// and the digit row and keypad, give the same Key.
bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Return; return true;
        case SDLK_ESCAPE: key = Key::Escape; return true;
        case SDLK_TAB: key = Key::Tab; return true;
        case SDLK_BACKSPACE: key = Key::Backspace; return true;
        case SDLK_LCTRL:
        case SDLK_RCTRL: key = Key::Control; return true;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: key = Key::Shift; return true;
        case SDLK_1:
        case SDLK_KP_1: key = Key::Digit1; return true;
        case SDLK_2:
        case SDLK_KP_2: key = Key::Digit2; return true;
        case SDLK_3:
        case SDLK_KP_3: key = Key::Digit3; return true;
        case SDLK_4:
        case SDLK_KP_4: key = Key::Digit4; return true;
        case SDLK_5:
        case SDLK_KP_5: key = Key::Digit5; return true;
        case SDLK_6:
        case SDLK_KP_6: key = Key::Digit6; return true;
        case SDLK_7:
        case SDLK_KP_7: key = Key::Digit7; return true;
        case SDLK_h: key = Key::H; return true;
        case SDLK_s: key = Key::S; return true;
        case SDLK_y: key = Key::Y; return true;
        case SDLK_z: key = Key::Z; return true;
        default: return false;
    }
}

// Gives milliseconds: 2 s and 500000000 ns make 2500. Only the difference between two calls is
// used.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);  // every thread's: the sound's too
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

Vec2 Logical() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const SdlCalls& sdl, std::string& error) {
    // The display libraries SDL tries print their own complaints (Wayland's "XDG_RUNTIME_DIR is
    // invalid or not set" above all) before the one line the game says about the display.
    bool started = false;
    {
        QuietStderr quiet;
        // `started` is declared outside the braces so that it outlives `quiet`, whose scope covers
        // SDL_Init alone.
        started = sdl.SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started) {
        error = std::string("no display (") + sdl.SDL_GetError() + ")";
        return nullptr;
    }
    // Made only after SDL_Init has succeeded, because from here on each early return runs the
    // destructor, which calls SDL_Quit and destroys the window if there is one.
    std::unique_ptr<GameWindow> w(new GameWindow(sdl));
    const char* driver = sdl.SDL_GetCurrentVideoDriver();
    if (IsHeadlessDriver(driver)) {
        error = std::string("no display (the video driver is \"") + driver + "\"); use --headless";
        return nullptr;
    }
    // Without this SDL backs the window surface with an OpenGL texture, and loading the GL
    // driver (in software where there is no GPU) costs more than all the game's drawing.
    sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_DisplayMode mode{};
    Vec2 display{0, 0};
    // When the mode cannot be read, the display stays 0 by 0 and is passed on like that; opening
    // goes on.
    if (sdl.SDL_GetDesktopDisplayMode(0, &mode) == 0) display = {float(mode.w), float(mode.h)};
    const Vec2 size = InitialWindowSize(Logical(), display, kWindowHeightShare);
    w->window_ = sdl.SDL_CreateWindow(Application::title().c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window (") + sdl.SDL_GetError() + ")";
        return nullptr;
    }
    // The surface is asked for here only to find a failure while it can still be reported; Pixels
    // fetches it again for drawing.
    if (!sdl.SDL_GetWindowSurface(w->window_)) {
        error = std::string("cannot draw in the window (") + sdl.SDL_GetError() + ")";
        return nullptr;
    }
    // Unset or empty means no log. If the file cannot be opened, frameLog_ is null, which also
    // turns logging off. The time taken here is the baseline for the first line.
    if (const char* log = std::getenv("SLIPWAY_FRAME_CPU_LOG"); log && *log) {
        w->frameLog_ = std::fopen(log, "w");
        w->lastCpuMs_ = ProcessCpuMs();
    }
    return w;
}

GameWindow::~GameWindow() {
    if (frameLog_) std::fclose(frameLog_);
    // The window has to go before SDL_Quit shuts the video system down. It is null when Open gave
    // up before creating it.
    if (window_) sdl_.SDL_DestroyWindow(window_);
    sdl_.SDL_Quit();
}

Vec2 GameWindow::ToScreen(Vec2 windowPixels) const {
    int w = 0, h = 0;
    // Mouse events are in window units, so the window's size is asked for and not the surface's,
    // which can be larger on a high-DPI display.
    sdl_.SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::Fit({float(w), float(h)}, Logical()).WindowToScreen(windowPixels, Logical());
}

// Handles all waiting events in order. An accepted quit returns false at once and leaves the rest
// of the queue unread.
bool GameWindow::Pump(Engine& engine) {
    Input& input = engine.input();
    SDL_Event e;
    while (sdl_.SDL_PollEvent(&e)) {
        Key key;
        switch (e.type) {
            // The game may first ask about unsaved work; then the run goes on.
            case SDL_QUIT:
                input.AskedToQuit();
                if (engine.AskToQuit()) return false;
                break;
            case SDL_WINDOWEVENT:
                // Closing the window takes the same path as SDL_QUIT, and a refusal leaves the
                // window open.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    input.AskedToQuit();
                    if (engine.AskToQuit()) return false;
                    break;
                }
                // After either event the window needs drawing again. Pump only raises lost_ and
                // never clears it.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    lost_ = true;
                HandleWindowEvent(engine, e.window.event);
                break;
            case SDL_KEYDOWN:
                // Repeats from a held key are dropped, so one hold gives one press.
                if (!e.key.repeat && KeyOf(e.key.keysym.sym, key)) input.PressKey(key);
                break;
            case SDL_KEYUP:
                if (KeyOf(e.key.keysym.sym, key)) input.ReleaseKey(key);
                break;
            // The mouse acts as a touch; mouse events that SDL makes up from fingers are skipped.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseHeld_ = true;
                    input.TouchBegan(ToScreen({float(e.button.x), float(e.button.y)}));
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    input.SecondaryPressed(ToScreen({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // The same motion is a drag while the left button is held and a hover otherwise.
                if (mouseHeld_)
                    input.TouchMoved(ToScreen({float(e.motion.x), float(e.motion.y)}));
                else
                    input.PointerMoved(ToScreen({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The mouseHeld_ test keeps touches paired: a release whose press was not seen
                // here ends nothing.
                if (e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                    mouseHeld_ = false;
                    input.TouchEnded(ToScreen({float(e.button.x), float(e.button.y)}));
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    input.SecondaryReleased(ToScreen({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_TEXTINPUT: input.TypeText(e.text.text); break;
            case SDL_MOUSEWHEEL: {
                // SDL reports a flipped wheel with its signs reversed; multiplying by -1 undoes
                // that, so a flipped y of -2 scrolls by 2.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.Scroll({flip * float(e.wheel.x), flip * float(e.wheel.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // A negative finger_ means none is followed. If finger 5 goes down and then finger
                // 7, 7 is ignored; after 5 lifts, 7 still counts for nothing until a new
                // finger-down event.
                if (finger_ < 0 && e.type == SDL_FINGERDOWN) finger_ = e.tfinger.fingerId;
                if (e.tfinger.fingerId != finger_) break;  // only the first finger counts
                int w = 0, h = 0;
                sdl_.SDL_GetWindowSize(window_, &w, &h);
                // SDL gives finger positions as fractions of the window, so 0.5 in a window 800
                // wide is 400 before ToScreen maps it.
                const Vec2 at = ToScreen({e.tfinger.x * w, e.tfinger.y * h});
                if (e.type == SDL_FINGERDOWN)
                    input.TouchBegan(at);
                else if (e.type == SDL_FINGERMOTION)
                    input.TouchMoved(at);
                else {
                    input.TouchEnded(at);
                    finger_ = -1;
                }
                break;
            }
            default: break;
        }
    }
    return true;
}

void GameWindow::HandleWindowEvent(Engine& engine, int event) {
    // Starting from the present state makes unrelated events change nothing. Minimizing can send
    // both FOCUS_LOST and MINIMIZED, yet the engine is told only once.
    bool pause = paused_;
    if (event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED) pause = true;
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_RESTORED) pause = false;
    if (pause == paused_) return;
    paused_ = pause;
    engine.SetPaused(pause);
}

// The view points into the surface or into converted_, so it must be fetched anew for each frame
// and not kept across a resize. It is empty when there is no surface to draw on.
PixelView GameWindow::Pixels() {
    surface_ = sdl_.SDL_GetWindowSurface(window_);  // made again by SDL after a resize
    if (!surface_ || surface_->w <= 0 || surface_->h <= 0) return {};
    const Uint32 format = surface_->format->format;
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel. The pitch must
    // divide by 4 because the view counts its stride in pixels: 3200 bytes become 800.
    direct_ = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) &&
              surface_->pitch % 4 == 0;
    if (direct_)
        return {static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                surface_->pitch / 4};
    if (converted_.width != surface_->w || converted_.height != surface_->h)
        converted_ = Texture(surface_->w, surface_->h);
    return PixelView::Of(converted_);
}

void GameWindow::Present(const std::vector<PixelRect>& rects) {
    // Logged before the early return below, so a frame that shows nothing still gets its line.
    // Each line holds the CPU milliseconds since the last one and the area of the rectangles as
    // given, before clipping, with overlaps counted twice.
    if (frameLog_) {
        long long shown = 0;
        for (const PixelRect& r : rects) shown += r.area();
        const double now = ProcessCpuMs();
        std::fprintf(frameLog_, "%.3f %lld\n", now - lastCpuMs_, shown);
        std::fflush(frameLog_);
        lastCpuMs_ = now;
    }
    if (!surface_ || rects.empty()) return;
    std::vector<SDL_Rect> shown;
    for (const PixelRect& r : rects) {
        // Clipping keeps the conversion inside both buffers, which have the same size: on a
        // surface 800 wide, x 790 with width 20 is cut to width 10.
        const PixelRect in = r.Intersect({0, 0, surface_->w, surface_->h});
        if (in.empty()) continue;
        shown.push_back({in.x, in.y, in.w, in.h});
        if (direct_) continue;  // drawn in place
        // The source offset counts 32-bit pixels, the target offset bytes. For x 10, y 2 at width
        // 800 the source starts at pixel 1610; a 16-bit surface starts at two pitches plus 20
        // bytes.
        const int bytes = SDL_BYTESPERPIXEL(surface_->format->format);
        sdl_.SDL_ConvertPixels(
            in.w, in.h, SDL_PIXELFORMAT_ARGB8888,
            converted_.pixels.data() + static_cast<size_t>(in.y) * converted_.width + in.x,
            converted_.width * 4, surface_->format->format,
            static_cast<Uint8*>(surface_->pixels) + static_cast<size_t>(in.y) * surface_->pitch +
                static_cast<size_t>(in.x) * bytes,
            surface_->pitch);
    }
    // Clipping may have left nothing to show even though `rects` was not empty.
    if (!shown.empty())
        sdl_.SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
}

void GameWindow::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves what arrived in the queue, so the next Pump still sees it. Zero
    // or less returns without waiting.
    if (milliseconds > 0) sdl_.SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
