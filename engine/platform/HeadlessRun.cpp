// HeadlessRun.cpp: frames with no window and no sound, and PNG screenshots of a frame.
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameDrawList.h"

namespace engine {

int RunHeadless(Engine& engine, const RunOptions& options) {
    // Nothing here touches SDL: a headless run loads neither a display nor a sound library.
    const float step = options.fixedFrameTime > 0 ? options.fixedFrameTime : 1.0f / 60.0f;
    const int frames = options.frames >= 0 ? options.frames : 1;  // no player to quit: one frame
    for (int i = 0; i < frames; ++i) {
        if (options.beforeFrame) options.beforeFrame(engine);
        engine.Frame(step);
    }
    if (options.screenshot && !SaveScreenshot(engine, *options.screenshot)) return 1;
    return 0;
}

bool SaveScreenshot(Engine& engine, const std::string& path) {
    // Kept for the next shot: giving back a frame's worth of pages costs more than drawing it.
    static TextCache texts;
    static Texture frame(0, 0);
    const DrawList list = BuildFrameDrawList(engine);
    Rasterizer rasterizer(frame, texts);
    if (frame.width != Screen::width() || frame.height != Screen::height()) {
        frame = Texture(Screen::width(), Screen::height(), list.background);  // born cleared
        rasterizer.DrawOps(list.ops);
    } else {
        rasterizer.Draw(list);
    }
    return PngWriter::Write(path, frame);
}

}  // namespace engine
