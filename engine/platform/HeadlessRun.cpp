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
    // Drawn and compressed a band of rows at a time: a whole frame would be the run's largest
    // allocation, and touching its pages costs more than drawing it.
    constexpr int kBandRows = 32;
    static TextCache texts;
    const DrawList list = BuildFrameDrawList(engine);
    const int width = Screen::width(), height = Screen::height();
    Texture band(width, kBandRows);
    PngStream png(width, height);
    for (int top = 0; top < height; top += kBandRows) {
        if (height - top < kBandRows) band = Texture(width, height - top);
        Rasterizer(band, texts, top).Draw(list);
        for (int y = 0; y < band.height; ++y) png.AddRow(band.pixels.data() + static_cast<size_t>(y) * width);
    }
    return PngWriter::WriteFile(path, png.Finish());
}

}  // namespace engine
