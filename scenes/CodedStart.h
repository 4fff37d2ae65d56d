// CodedStart.h: a game that opens on a level from a code or on a day's level, in place of a
// level of the pack: for the desktop program (--code, --daily) and the web page (#CODE).
#pragma once

#include <string>
#include <string_view>

#include "game/level/CalendarDate.h"
#include "game/level/CodedResults.h"
#include "game/level/LevelCode.h"
#include "scenes/DesignerData.h"

namespace slipway {

struct CodedStart {
    CodedLevel level;
    CodedPlay play;
    std::string label;  ///< shown in play in place of the level's number
    std::string name;   ///< for messages: "the level of code ...", "the level of 2025-05-12"
};

/// The level of a code (or a link holding one). Throws LevelCodeError for a damaged code or a
/// level the game would not ship.
CodedStart StartFromCode(std::string_view code);
/// The level of `day`, played on `today`.
CodedStart StartFromDay(CalendarDate day, CalendarDate today);

/// Makes the game open on that level: it fills the coded tier and the flow's start.
void StartWith(const CodedStart& start, DesignerData& data);

}  // namespace slipway
