// App.h: running an engine in a window or headless, and saving a frame as a PNG.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Engine;

struct RunOptions {
    int frames = -1;                             ///< -1: until the player quits
    std::optional<std::string> screenshot;       ///< PNG of the last frame run
    float fixedFrameTime = 0;                    ///< 0: real time (headless: 1/60 s)
    std::function<void(Engine&)> beforeFrame{};  ///< called before each frame, to feed input
    std::function<bool(Engine&)> until{};        ///< called after each frame; true ends the run
};

/// Runs the engine's frames in a window (the first scene must already be loaded); returns a
/// process exit code. With no display it says so on stderr and returns non-zero.
int RunWindowed(Engine& engine, const RunOptions& options);
/// Runs frames with no window and no sound, at a fixed 1/60 s unless set.
int RunHeadless(Engine& engine, const RunOptions& options);
/// How every run ends, the two above and a run that drives the frames itself: the quit
/// handlers, then the screenshot of `options`. 0, or 2 when the screenshot cannot be written
/// (said on stderr, naming the file).
int EndRun(Engine& engine, const RunOptions& options);
/// Renders the current frame offscreen and writes it to `path` as a PNG.
bool SaveScreenshot(Engine& engine, const std::string& path);

}  // namespace engine
