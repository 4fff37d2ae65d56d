// WindowedRun.cpp: the game in a window: events, frames while the picture moves, sound.
#include <algorithm>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/MixerAudioDevice.h"
#include "engine/platform/SdlCalls.h"
#include "engine/render/TextCache.h"
#include "engine/ui/FramePainter.h"

namespace engine {
namespace {

constexpr Uint64 kFrameMilliseconds = 16;  // the 60 fps cap
constexpr Uint64 kIdleMilliseconds = 50;   // minimised or in the background
// Frames with an unchanged picture before the loop waits for events: one more than the frame
// in which something was created, whose first frame of its own comes next.
constexpr int kStillFramesBeforeWaiting = 2;
// The longest wait: the game clock moves on at least this often, so no step of the game is
// ever cut short by the frame-time cap.
constexpr double kLongestWaitSeconds = GameClock::kMaxFrameTime;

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
    FramePainter painter(texts);
    Uint64 last = sdl->SDL_GetTicks64();
    bool waited = false;
    int stillFrames = 0;
    for (int done = 0; options.frames < 0 || done < options.frames; ++done) {
        const Uint64 start = sdl->SDL_GetTicks64();
        if (waited && start - last > kFrameMilliseconds) {
            // The still time passes in a step of its own, before the events that ended it, so
            // the frame that answers them is a frame of the usual length.
            engine.Frame(static_cast<float>(start - last - kFrameMilliseconds) / 1000.0f);
            last = start - kFrameMilliseconds;
        }
        waited = false;
        if (!window->Pump(engine)) break;
        if (options.beforeFrame) options.beforeFrame(engine);
        const float real = static_cast<float>(start - last) / 1000.0f;
        last = start;
        engine.Frame(options.fixedFrameTime > 0 ? options.fixedFrameTime : real);
        if (window->TakeLost()) painter.Invalidate();
        const std::vector<PixelRect> changed = painter.Paint(engine, window->Pixels());
        window->Present(changed);
        stillFrames = changed.empty() ? stillFrames + 1 : 0;
        if (options.until && options.until(engine)) break;

        Uint64 budget = window->idle() ? kIdleMilliseconds : kFrameMilliseconds;
        // A still picture with nothing due waits for the player (a scripted run keeps its pace).
        if (stillFrames >= kStillFramesBeforeWaiting && options.fixedFrameTime <= 0) {
            const double due = std::min(engine.SecondsUntilDue(), kLongestWaitSeconds);
            budget = std::max(budget, static_cast<Uint64>(due * 1000.0));
            waited = budget > kFrameMilliseconds;
        }
        const Uint64 spent = sdl->SDL_GetTicks64() - start;
        if (spent >= budget) continue;
        if (waited) window->WaitForEvent(static_cast<int>(budget - spent));
        else sdl->SDL_Delay(static_cast<Uint32>(budget - spent));
    }

    int code = 0;
    if (options.screenshot && !SaveScreenshot(engine, *options.screenshot)) code = 1;
    AudioDevice::Use(nullptr);
    return code;
}

}  // namespace engine
