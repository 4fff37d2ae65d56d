// Screen.cpp: setting the logical screen size.
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height, int refreshRate) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    refreshRate_ = refreshRate;
}

}  // namespace engine
