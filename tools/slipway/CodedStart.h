// CodedStart.h: the level from a code (--code) or the day's level (--daily) that the game opens
// with, and what the play report says of it.
#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "game/level/CodedResults.h"
#include "game/level/LevelCode.h"
#include "scenes/DesignerData.h"
#include "tools/slipway/CommandLine.h"

namespace slipway {

struct CodedStart {
    CodedLevel level;
    CodedPlay play;
    std::string label;  ///< shown in play in place of the level's number
    std::string name;   ///< for messages: "the level of code ...", "the level of 2025-05-12"
};

/// The level --code or --daily names; nothing when the command line names none. Throws
/// LevelCodeError for a damaged code, engine::ArgumentError for a date that is no date.
std::optional<CodedStart> ReadCodedStart(const CommandLine& line);

/// Makes the game open on that level: it fills the coded tier and the flow's start.
void StartWith(const CodedStart& start, DesignerData& data);

/// What is stored of the level after a run: {"code", "best"}, and for a day's level also
/// {"day", "streak"} (the streak as of today).
engine::Json CodedReport(const CodedPlay& play);

}  // namespace slipway
