// Screen.cpp: setting the logical screen size.
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
// Holds one screen mode per engine context: SetSize stores it, and currentResolution reads it
// back, giving 720 x 1280 at 60 while none is stored. Width and height stay at least 1;
// refreshRate is kept as given.
struct ScreenMode {
    Resolution mode{Screen::kDefaultWidth, Screen::kDefaultHeight, 60};
};
}  // namespace

Resolution Screen::currentResolution() {
    const ScreenMode* screen = EngineContext::Current().Find<ScreenMode>();
    return screen ? screen->mode : ScreenMode{}.mode;
}

void Screen::SetSize(int width, int height, int refreshRate) {
    EngineContext::Current().Own<ScreenMode>().mode = {std::max(1, width), std::max(1, height),
                                                       refreshRate};
}

}  // namespace engine
