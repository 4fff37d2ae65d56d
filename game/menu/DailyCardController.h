// DailyCardController.h: the menu's card for today's level: the date, the streak of days won
// in a row, and the way into the level.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EngineValue.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/level/DailyLevel.h"
#include "game/level/MapsTiers.h"

namespace slipway {

/// Uses the button on its own object.
class DailyCardController : public engine::Component {
public:
    engine::Ref<engine::Text> title;   ///< "Today · 12 May"
    engine::Ref<engine::Text> detail;  ///< the streak, and whether today's level is won
    /// The tier of the level from a code: today's level goes there to be played.
    std::shared_ptr<MapsTiers> codedTier;

    /// The card's texts, then its click listener.
    void OnStart() override;
    /// The texts for `today`, from the stored streak.
    void Show(CalendarDate today);
    /// The fade, then today's level is drawn (the first time in a run) and "Game" opens on it.
    void Open();

    /// What the card says under the date.
    static std::string DetailText(CalendarDate today);
    /// The level of `today`: drawn once a day (a few tenths of a second, more in a browser),
    /// then kept, in the run and under "DailyLevel" ("VERSION DATE CODE"), until the day or the
    /// game's version changes. A kept code that does not read is drawn again.
    static DailyLevel TodaysLevel(CalendarDate today);
    /// The key of the kept level.
    static constexpr const char* kKeptKey = "DailyLevel";

private:
    engine::Routine OpenAfterAFrame();
    static inline engine::EngineValue<std::optional<DailyLevel>, DailyCardController> kept_;
};

}  // namespace slipway
