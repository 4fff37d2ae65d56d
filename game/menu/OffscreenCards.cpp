// OffscreenCards.cpp: one overlap test per card and frame; children switch only on a change.
#include "game/menu/OffscreenCards.h"

#include "engine/core/SceneObject.h"

namespace slipway {

void OffscreenCards::OnFrame() {
    const engine::Rect view = GetComponent<engine::RectTransform>()->ScreenRect();
    const auto& cards = content->sceneObject().children();
    cards_.resize(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        auto rect = engine::RectTransform::Of(*cards[i]);
        if (!rect) continue;
        const engine::Rect r = rect->ScreenRect();
        const float pad = margin * rect->ScreenScale();
        const bool near = r.x + r.w + pad >= view.x && r.x - pad <= view.x + view.w;
        Card& card = cards_[i];
        if (near != card.hidden) continue;
        card.hidden = !near;
        if (card.hidden) {
            for (auto& child : cards[i]->children())
                if (child->activeSelf()) {
                    card.putAway.push_back(child->self());
                    child->SetActive(false);
                }
        } else {
            for (auto& child : card.putAway)
                if (child) child->SetActive(true);
            card.putAway.clear();
        }
    }
}

}  // namespace slipway
