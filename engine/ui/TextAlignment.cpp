// TextAlignment.cpp: the fractions behind the nine alignments.
#include "engine/ui/TextAlignment.h"

namespace engine {

float HorizontalFraction(TextAlignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float VerticalFraction(TextAlignment alignment) {
    return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine
