// CodedFlags.h: the level from a code (--code) or the day's level (--daily) that slipway opens
// with, and what the play report says of it.
#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "scenes/CodedStart.h"
#include "tools/slipway/CommandLine.h"

namespace slipway {

/// The level --code or --daily names; nothing when the command line names none. Throws
/// LevelCodeError for a damaged code, engine::ArgumentError for a date that is no date.
std::optional<CodedStart> ReadCodedStart(const CommandLine& line);

/// What is stored of the level after a run: {"code", "best"}, and for a day's level also
/// {"day", "streak"} (the streak as of today).
engine::Json CodedReport(const CodedPlay& play);

}  // namespace slipway
