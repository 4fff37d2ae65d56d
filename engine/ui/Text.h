// Text.h: a text label in its rectangle.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

/// UTF-8 text in DejaVu Sans; `fontSize` in reference pixels. Long lines wrap at the
/// rectangle's width when `wrap` is on. Labels do not catch pointers unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    TextAlignment alignment = TextAlignment::UpperLeft;
    int fontSize = 36;
    bool bold = false;
    bool wrap = true;
};

}  // namespace engine
