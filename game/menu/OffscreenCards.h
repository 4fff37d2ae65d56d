// OffscreenCards.h: the cards of a long list that are out of sight are not walked or drawn.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace slipway {

/// Sits on a scrolling viewport. Each frame, a card of `content` that lies wholly outside the
/// viewport (by more than `margin` reference pixels) has its children made inactive and its own
/// graphics disabled, and gets them back as it comes near: only those it put away, so a child
/// meant to be inactive stays so. The cards themselves stay active, so layout and scrolling see
/// them all. Cards laid out left to
/// right (as a grid fills column by column) cost a look at the few near the edges of the view
/// each frame, however long the list; a list in another order is looked at whole every frame.
class OffscreenCards : public engine::Component {
public:
    engine::Ref<engine::RectTransform> content;
    float margin = 200;

    void OnFrame() override;

private:
    struct Card {
        bool hidden = false;
        std::vector<engine::Ref<engine::SceneObject>> putAway;  // the children this hid
        std::vector<engine::Ref<engine::Graphic>> facesOff;     // its own graphics this disabled
    };
    /// Card `index` shown (its children back) or hidden.
    void Show(size_t index, bool near);
    std::vector<Card> cards_;
    bool ordered_ = false;         // the cards' left edges never go back, last time looked
    size_t first_ = 0, last_ = 0;  // the run of cards shown
};

}  // namespace slipway
