// level_file_fuzz.cpp: a level file read, cut into a board and drawn as a preview grid.
#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/level/MapLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;  // damaged files log; the log is not under test here
    slipway::MapLoader loader;
    loader.MapJson = slipway::fuzz::AsText(data, size);
    slipway::fuzz::ExpectOnlyGameErrors([&] { loader.loadJson(); });
    slipway::fuzz::ExpectOnlyGameErrors([&] { loader.createDoubleList(); });
    slipway::fuzz::ExpectOnlyGameErrors([&] { loader.UpdatePreview(); });
    return 0;
}
