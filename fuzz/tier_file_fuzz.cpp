// tier_file_fuzz.cpp: the tier file that lists a tier's levels, spawns and step targets.
#include "fuzz/FuzzInput.h"
#include "game/level/TierFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    slipway::fuzz::ExpectOnlyGameErrors(
        [&] { slipway::ReadTierFile(slipway::fuzz::AsText(data, size), "tier0.json"); });
    return 0;
}
