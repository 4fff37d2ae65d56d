// GameWindow.h: the game's window: opening it, feeding its events to the engine, showing frames.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/PixelView.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Engine;
struct SdlCalls;

/// A resizable portrait window showing the logical screen letterboxed. Frames are drawn on
/// the CPU straight into the window's own surface at its pixel size, and only the rectangles
/// that changed are shown: no GPU driver is loaded. Deleted copies: it owns SDL objects.
class GameWindow {
public:
    /// Opens the window; absent with `error` set when there is no display.
    static std::unique_ptr<GameWindow> Open(const SdlCalls& sdl, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;             // deleted on purpose: owns the window
    GameWindow& operator=(const GameWindow&) = delete;  // deleted on purpose

    /// Hands this frame's events to the engine's input; false once the player closed the window
    /// and the game agreed (Engine::AskToQuit).
    bool Pump(Engine& engine);
    /// Sleeps until an event arrives (it stays queued for Pump) or `milliseconds` pass.
    void WaitForEvent(int milliseconds);
    /// The pixels to draw the next frame into, at the window's size in pixels; empty when the
    /// window has no surface just now.
    PixelView Pixels();
    /// Shows these rectangles of what was drawn into Pixels().
    void Present(const std::vector<PixelRect>& rects);
    /// True once after the window's pixels stopped showing the last frame (exposed, resized).
    bool TakeLost() { return std::exchange(lost_, false); }
    /// Minimised or in the background: the loop may sleep longer.
    bool idle() const { return paused_; }

private:
    explicit GameWindow(const SdlCalls& sdl) : sdl_(sdl) {}
    void HandleWindowEvent(Engine& engine, int event);
    Vec2 ToScreen(Vec2 windowPixels) const;

    const SdlCalls& sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's; drawn into directly when its pixels are ours
    bool direct_ = false;             // the surface's pixels are laid out as ours
    Texture converted_{0, 0};         // drawn here instead when the surface has another format
    bool mouseHeld_ = false;
    long long finger_ = -1;  // the tracked finger, -1 when none
    bool paused_ = false;
    bool lost_ = false;
    /// SLIPWAY_FRAME_CPU_LOG names a file that gets one line a frame: the processor time of the
    /// whole process since the last frame was shown, and the pixels shown (for benchmarks).
    std::FILE* frameLog_ = nullptr;
    double lastCpuMs_ = 0;
};

}  // namespace engine
