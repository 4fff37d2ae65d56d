// WindowedRun.cpp: the game in a window: events, frames at the display's pace, sound.
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/SdlCalls.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameDrawList.h"

namespace engine {
namespace {

constexpr Uint64 kFrameMilliseconds = 16;  // the 60 fps cap, on top of vsync
constexpr Uint64 kIdleMilliseconds = 50;   // minimised or in the background

int NoDisplay(const std::string& why) {
    std::cerr << "slipway: cannot open the game window: " << why << "\n";
    return 3;
}

}  // namespace

int RunWindowed(Engine& engine, const RunOptions& options) {
    std::string error;
    const SdlCalls* sdl = LoadSdl(&error);
    if (!sdl) return NoDisplay(error);
    auto window = GameWindow::Open(*sdl, error);
    if (!window) return NoDisplay(error);
    auto audio = MixerAudioDevice::Open(*sdl);
    AudioDevice::Use(audio.get());

    TextCache texts;
    Texture frame(Screen::width(), Screen::height());
    Uint64 last = sdl->SDL_GetTicks64();
    for (int done = 0; options.frames < 0 || done < options.frames; ++done) {
        const Uint64 start = sdl->SDL_GetTicks64();
        if (!window->Pump(engine)) break;
        if (options.beforeFrame) options.beforeFrame(engine);
        const float real = static_cast<float>(start - last) / 1000.0f;
        last = start;
        engine.Frame(options.fixedFrameTime > 0 ? options.fixedFrameTime : real);
        RenderFrame(engine, frame, texts);
        window->Present(frame);
        if (options.until && options.until(engine)) break;
        const Uint64 budget = window->idle() ? kIdleMilliseconds : kFrameMilliseconds;
        const Uint64 spent = sdl->SDL_GetTicks64() - start;
        if (spent < budget) sdl->SDL_Delay(static_cast<Uint32>(budget - spent));
    }

    int code = 0;
    if (options.screenshot && !SaveScreenshot(engine, *options.screenshot)) code = 1;
    AudioDevice::Use(nullptr);
    return code;
}

}  // namespace engine
