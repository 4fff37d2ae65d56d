// OffscreenCards.cpp: the cards near the viewport found by halving the list, and only the cards
// that came near or went away switched.
#include "game/menu/OffscreenCards.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/menu/CardRun.h"

namespace slipway {

void OffscreenCards::OnFrame() {
    const engine::Rect view = GetComponent<engine::RectTransform>()->ScreenRect();
    const auto& cards = content->sceneObject().children();
    // How far each card reaches across the screen, from its left edge to its right (padded).
    auto span = [&](size_t i, float& left, float& right) {
        auto rect = engine::RectTransform::Of(*cards[i]);
        if (!rect) return false;
        const engine::Rect r = rect->ScreenRect();
        const float pad = margin * rect->ScreenScale();
        left = r.x - pad;
        right = r.x + r.w + pad;
        return true;
    };
    auto isNear = [&](size_t i) {
        float left = 0, right = 0;
        return span(i, left, right) && right >= view.x && left <= view.x + view.w;
    };

    if (cards.size() != cards_.size() || !ordered_) {
        // A new list (or one out of order): every card is looked at once.
        cards_.resize(cards.size());
        ordered_ = true;
        float lastLeft = -1e30f;
        first_ = cards.size();
        last_ = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
            float left = 0, right = 0;
            const bool rect = span(i, left, right);
            if (!rect || left < lastLeft) ordered_ = false;
            lastLeft = std::max(lastLeft, left);
            const bool near = rect && right >= view.x && left <= view.x + view.w;
            Show(i, near);
            if (near) {
                first_ = std::min(first_, i);
                last_ = i + 1;
            }
        }
        if (first_ >= last_) first_ = last_ = 0;
        return;
    }
    // The cards run left to right, so the near ones are one run: its ends are found by halving,
    // and only the cards between the old run and the new change.
    const auto [first, last] =
        CardsMeeting(cards.size(), view.x, view.x + view.w,
                     [&](size_t i, float& left, float& right) { span(i, left, right); });
    for (size_t i = first_; i < last_; ++i)
        if (i < first || i >= last) Show(i, false);
    for (size_t i = first; i < last; ++i)
        if (i < first_ || i >= last_) Show(i, isNear(i));
    first_ = first;
    last_ = last;
}

void OffscreenCards::Show(size_t index, bool near) {
    Card& card = cards_[index];
    if (near != card.hidden) return;
    card.hidden = !near;
    engine::SceneObject& object = *content->sceneObject().children()[index];
    if (card.hidden) {
        for (auto& child : object.children())
            if (child->activeSelf()) {
                card.putAway.push_back(child->self());
                child->SetActive(false);
            }
        // The card's own face is not drawn either (nor walked into a frame's drawing).
        for (auto& component : object.components())
            if (auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
                graphic && graphic->enabled()) {
                card.facesOff.push_back(graphic->self<engine::Graphic>());
                graphic->SetEnabled(false);
            }
    } else {
        for (auto& child : card.putAway)
            if (child) child->SetActive(true);
        card.putAway.clear();
        for (auto& graphic : card.facesOff)
            if (graphic) graphic->SetEnabled(true);
        card.facesOff.clear();
    }
}

}  // namespace slipway
