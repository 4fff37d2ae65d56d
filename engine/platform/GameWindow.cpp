// GameWindow.cpp: SDL window, renderer and frame texture, and SDL events turned into input.
#include "engine/platform/GameWindow.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/platform/SdlCalls.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kWindowHeightShare = 0.85f;

bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_RETURN: case SDLK_KP_ENTER: key = Key::Return; return true;
        case SDLK_ESCAPE: key = Key::Escape; return true;
        default: return false;
    }
}

Vec2 Logical() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const SdlCalls& sdl, std::string& error) {
    if (sdl.SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + sdl.SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<GameWindow> w(new GameWindow(sdl));
    const char* driver = sdl.SDL_GetCurrentVideoDriver();
    if (IsHeadlessDriver(driver)) {
        error = std::string("no display (the video driver is \"") + driver + "\"); use --headless";
        return nullptr;
    }
    SDL_DisplayMode mode{};
    Vec2 display{0, 0};
    if (sdl.SDL_GetDesktopDisplayMode(0, &mode) == 0) display = {float(mode.w), float(mode.h)};
    const Vec2 size = InitialWindowSize(Logical(), display, kWindowHeightShare);
    w->window_ = sdl.SDL_CreateWindow("Slipway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                      int(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window (") + sdl.SDL_GetError() + ")";
        return nullptr;
    }
    sdl.SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth when the window is not 720 wide
    w->renderer_ = sdl.SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = sdl.SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (w->renderer_)
        w->texture_ = sdl.SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            Screen::width(), Screen::height());
    if (!w->texture_) {
        error = std::string("cannot draw in the window (") + sdl.SDL_GetError() + ")";
        return nullptr;
    }
    return w;
}

GameWindow::~GameWindow() {
    if (texture_) sdl_.SDL_DestroyTexture(texture_);
    if (renderer_) sdl_.SDL_DestroyRenderer(renderer_);
    if (window_) sdl_.SDL_DestroyWindow(window_);
    sdl_.SDL_Quit();
}

Vec2 GameWindow::ToScreen(Vec2 windowPixels) const {
    int w = 0, h = 0;
    sdl_.SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::Fit({float(w), float(h)}, Logical()).WindowToScreen(windowPixels, Logical());
}

bool GameWindow::Pump(Engine& engine) {
    Input& input = engine.input();
    SDL_Event e;
    while (sdl_.SDL_PollEvent(&e)) {
        Key key;
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                HandleWindowEvent(engine, e.window.event);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && KeyOf(e.key.keysym.sym, key)) input.PressKey(key);
                break;
            case SDL_KEYUP:
                if (KeyOf(e.key.keysym.sym, key)) input.ReleaseKey(key);
                break;
            // The mouse acts as a touch; mouse events that SDL makes up from fingers are skipped.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseHeld_ = true;
                    input.TouchBegan(ToScreen({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (mouseHeld_) input.TouchMoved(ToScreen({float(e.motion.x), float(e.motion.y)}));
                else input.PointerMoved(ToScreen({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseHeld_ && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseHeld_ = false;
                    input.TouchEnded(ToScreen({float(e.button.x), float(e.button.y)}));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (finger_ < 0 && e.type == SDL_FINGERDOWN) finger_ = e.tfinger.fingerId;
                if (e.tfinger.fingerId != finger_) break;  // only the first finger counts
                int w = 0, h = 0;
                sdl_.SDL_GetWindowSize(window_, &w, &h);
                const Vec2 at = ToScreen({e.tfinger.x * w, e.tfinger.y * h});
                if (e.type == SDL_FINGERDOWN) input.TouchBegan(at);
                else if (e.type == SDL_FINGERMOTION) input.TouchMoved(at);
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
    bool pause = paused_;
    if (event == SDL_WINDOWEVENT_FOCUS_LOST || event == SDL_WINDOWEVENT_MINIMIZED) pause = true;
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_RESTORED) pause = false;
    if (pause == paused_) return;
    paused_ = pause;
    engine.SetPaused(pause);
}

void GameWindow::Present(const Texture& frame) {
    sdl_.SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 4);
    int w = 0, h = 0;
    sdl_.SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Rect v = Letterbox::Fit({float(w), float(h)}, Logical()).viewport;
    const SDL_Rect dest{int(v.x), int(v.y), int(v.w + 0.5f), int(v.h + 0.5f)};
    sdl_.SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl_.SDL_RenderClear(renderer_);
    sdl_.SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    sdl_.SDL_RenderPresent(renderer_);
}

}  // namespace engine
