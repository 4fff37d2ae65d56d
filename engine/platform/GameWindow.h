// GameWindow.h: the game's window: opening it, feeding its events to the engine, showing frames.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Engine;
class Texture;
struct SdlCalls;

/// A resizable portrait window showing the logical screen letterboxed, with a hardware
/// renderer where there is one. Deleted copies: it owns SDL objects.
class GameWindow {
public:
    /// Opens the window; absent with `error` set when there is no display.
    static std::unique_ptr<GameWindow> Open(const SdlCalls& sdl, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;             // deleted on purpose: owns the window
    GameWindow& operator=(const GameWindow&) = delete;  // deleted on purpose

    /// Hands this frame's events to the engine's input; false once the player closed the window.
    bool Pump(Engine& engine);
    /// Shows a frame of the logical screen's size.
    void Present(const Texture& frame);
    /// Minimised or in the background: the loop may sleep longer.
    bool idle() const { return paused_; }

private:
    explicit GameWindow(const SdlCalls& sdl) : sdl_(sdl) {}
    void HandleWindowEvent(Engine& engine, int event);
    Vec2 ToScreen(Vec2 windowPixels) const;

    const SdlCalls& sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool mouseHeld_ = false;
    long long finger_ = -1;  // the tracked finger, -1 when none
    bool paused_ = false;
};

}  // namespace engine
