// WindowedRun.cpp: the game in a window: events, frames while the picture moves, sound.
#include <cmath>
#include <iostream>

#include "engine/core/Clipboard.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/platform/App.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/SdlCalls.h"
#include "engine/render/TextCache.h"
#include "engine/ui/FramePainter.h"

namespace engine {
namespace {

// Runs the game in an SDL window until the frame count is reached, the player closes the window,
// or the run ends. SDL and the window are required, and without them the exit code is 3; sound is
// optional. Each pass asks the pacer for its time steps, pumps events, advances the engine,
// paints, presents the changed rectangles and waits out what is left of its budget. The sound
// device and clipboard writer are installed for the whole run and withdrawn after EndRun, before
// `audio` is destroyed.
int NoDisplay(const std::string& why) {
    std::cerr << "slipway: cannot open the game window: " << why << "\n";
    return 3;
}

}  // namespace

int RunWindowed(Engine& engine, const RunOptions& options) {
    const CurrentContextScope scope(engine.sharedContext());  // its screen size and sound
    std::string error;
    const SdlCalls* sdl = LoadSdl(&error);
    if (!sdl) return NoDisplay(error);
    auto window = GameWindow::Open(*sdl, error);
    if (!window) return NoDisplay(error);
    auto audio = MixerAudioDevice::Open(*sdl);
    AudioDevice::Use(audio.get());
    Clipboard::SetWriter(
        [sdl](const std::string& text) { return sdl->SDL_SetClipboardText(text.c_str()) == 0; });

    TextCache& texts = engine.context().Own<TextCache>();
    FramePainter painter(texts);
    FramePacer pacer(options.fixedFrameTime <= 0);  // a scripted run keeps its pace
    Uint64 last = sdl->SDL_GetTicks64();
    for (int done = 0; options.frames < 0 || done < options.frames; ++done) {
        const Uint64 start = sdl->SDL_GetTicks64();
        // Measured from the start of one pass to the start of the next, so the wait at the end of
        // a pass counts as elapsed time.
        const FramePacer::Steps steps = pacer.Begin(static_cast<double>(start - last) / 1000.0);
        last = start;
        // Runs ahead of Pump, so events still in the queue do not affect this step.
        if (steps.still > 0) engine.Frame(static_cast<float>(steps.still));
        if (!window->Pump(engine)) break;
        if (options.beforeFrame) options.beforeFrame(engine);
        engine.Frame(options.fixedFrameTime > 0 ? options.fixedFrameTime
                                                : static_cast<float>(steps.frame));
        // TakeLost clears its flag as it reads it, so the painter must be told here, before Paint.
        if (window->TakeLost()) painter.Invalidate();
        const std::vector<PixelRect> changed = painter.Paint(engine, window->Pixels());
        window->Present(changed);
        if (engine.runEnded() || (options.until && options.until(engine))) break;

        const FrameWait wait =
            pacer.End(!changed.empty(), engine.SecondsUntilDue(), window->idle());
        const Uint64 budget = static_cast<Uint64>(std::llround(wait.seconds * 1000.0));
        const Uint64 spent = sdl->SDL_GetTicks64() - start;
        // Both values are unsigned, so this test must precede the subtraction: 5 ms spent of 16
        // leaves 11 to wait, but 20 of 16 would wrap to a huge number.
        if (spent >= budget) continue;
        if (wait.untilEvent)
            window->WaitForEvent(static_cast<int>(budget - spent));
        else
            sdl->SDL_Delay(static_cast<Uint32>(budget - spent));
    }

    const int code = EndRun(engine, options);
    Clipboard::SetWriter({});
    AudioDevice::Use(nullptr);
    return code;
}

}  // namespace engine
