// LayoutRebuilder.h: recomputes the layouts in a rectangle's subtree at once.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    /// Lays out every grid on `root`'s object and its active descendants, parents first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// The same; kept for the familiar two-step call (mark, then rebuild).
    static void MarkLayoutForRebuild(RectTransform& root);
};

}  // namespace engine
