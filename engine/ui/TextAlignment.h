// TextAlignment.h: the nine places text (or a layout's content) can sit in its rectangle.
#pragma once

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// 0, 0.5 or 1 across (left to right) for an alignment.
float HorizontalFraction(TextAlignment alignment);
/// 0, 0.5 or 1 up (bottom to top) for an alignment.
float VerticalFraction(TextAlignment alignment);

}  // namespace engine
