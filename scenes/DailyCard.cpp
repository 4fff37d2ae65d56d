// DailyCard.cpp: designer data of today's card: a bright button with two lines.
#include "scenes/DailyCard.h"

#include "game/core/GameControllerv2.h"
#include "game/menu/DailyCardController.h"
#include "scenes/MenuKit.h"
#include "scenes/UiKit.h"

namespace slipway {

// Builds one button and gives it a DailyCardController on the same object, then hands that
// controller the two texts and the coded tier. No wording is set here, so both lines start without
// text. `size` must leave room for them: the title reaches 52 above the centre, so a card under
// 104 high would let it stick out.
void MakeDailyCard(engine::SceneObject& canvas, const DesignerData& data, engine::Vec2 position,
                   engine::Vec2 size) {
    ui::ButtonParts card = ui::MakeButton(canvas, {.name = "DailyCard",
                                                   .size = size,
                                                   .position = position,
                                                   .fill = look::kAccent,
                                                   .ink = look::InkOn(look::kAccent),
                                                   .onClick = {}});
    ui::AddClickSound(card);
    // The texts and the tier are assigned after this call, so the controller does not have them
    // yet while it is being added.
    auto daily = card.object->AddComponent<DailyCardController>();
    // Both texts are 24 narrower than the card, 12 a side. The title covers y -4 to 52 and the
    // detail -50 to -10, so they stay 6 apart.
    daily->title = ui::MakeText(*card.object, {.name = "DayTitle",
                                               .size = {size.x - 24, 56},
                                               .position = {0, 24},
                                               .fontSize = 40,
                                               .color = look::InkOn(look::kAccent),
                                               .bold = true})
                       .text;
    daily->title->wrap = false;  // one line, "Today · 30 Sep" the longest
    daily->detail = ui::MakeText(*card.object, {.name = "DayDetail",
                                                .size = {size.x - 24, 40},
                                                .position = {0, -30},
                                                .fontSize = 26,
                                                .color = look::InkOn(look::kAccent)})
                        .text;
    daily->detail->wrap = false;
    // Designer data without the coded tier (a test's) makes a card that cannot open its level.
    if (data.tiers.size() > kCodedTier) daily->codedTier = data.tiers[kCodedTier];
}

}  // namespace slipway
