// HeadlessRun.cpp: frames with no window and no sound, and PNG screenshots of a frame.
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/render/FramePng.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/ui/FrameDrawList.h"

namespace engine {

int RunHeadless(Engine& engine, const RunOptions& options) {
    const CurrentContextScope scope(engine.sharedContext());
    // Nothing here touches SDL: a headless run loads neither a display nor a sound library.
    const float step = options.fixedFrameTime > 0 ? options.fixedFrameTime : 1.0f / 60.0f;
    const int frames = options.frames >= 0 ? options.frames : 1;  // no player to quit: one frame
    for (int i = 0; i < frames; ++i) {
        if (options.beforeFrame) options.beforeFrame(engine);
        engine.Frame(step);
        if (engine.runEnded() || (options.until && options.until(engine))) break;
    }
    return EndRun(engine, options);
}

int EndRun(Engine& engine, const RunOptions& options) {
    engine.Quit();
    if (!options.screenshot || SaveScreenshot(engine, *options.screenshot)) return 0;
    std::cerr << "slipway: could not write the screenshot " << *options.screenshot << '\n';
    return 2;
}

bool SaveScreenshot(Engine& engine, const std::string& path) {
    const CurrentContextScope scope(engine.sharedContext());  // its screen size
    // Drawn and compressed in bands of rows, on a few threads: a whole-frame buffer would be
    // the run's largest allocation, and touching its pages costs more than drawing it.
    TextCache& texts = engine.context().Own<TextCache>();  // glyphs kept between frames
    return PngWriter::WriteFile(path, DrawFramePng(BuildFrameDrawList(engine), Screen::width(),
                                                   Screen::height(), texts, FrameStrips()));
}

}  // namespace engine
