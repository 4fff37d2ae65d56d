// level_code_fuzz.cpp: a level code, as a link or a message hands it to the game: read, and
// the level of a code that reads checked. A code that reads is the one its level is written
// as, so no two codes open the same level.
#include <cstdlib>

#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/level/LevelCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const std::string text = slipway::fuzz::AsText(data, size);
    slipway::fuzz::ExpectOnlyGameErrors([&] {
        const slipway::CodedLevel level = slipway::DecodeLevelCode(text);
        if (slipway::EncodeLevelCode(level) != slipway::CodeOfLink(text)) std::abort();
        slipway::ReadLevelCode(text);
    });
    return 0;
}
