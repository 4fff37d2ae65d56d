// LayoutRebuilder.cpp: laying out a subtree's grids at once, parents first.
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<Ref<GridLayoutGroup>> grids;
    root.sceneObject().GetComponentsInChildren<GridLayoutGroup>(grids);
    for (auto& grid : grids)
        if (grid) grid->Layout();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& root) {
    ForceRebuildLayoutImmediate(root);
}

}  // namespace engine
