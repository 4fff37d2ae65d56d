// json_from_fuzz.cpp: the JSON helpers reading damaged text with type names, and the rewrites
// of type-name keys for the store. Errors are reported, never thrown, and never make an object
// of a type that was not registered.
#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"
#include "game/level/LevelsDB.h"
#include "game/util/JSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace slipway;
    static const bool registered = [] {
        engine::JsonTypes::Register<LevelsDB>();
        engine::JsonTypes::Register<Level>();
        return true;
    }();
    (void)registered;
    engine::LogCapture quiet;
    const std::string text = fuzz::AsText(data, size);
    if (auto db = JSON::From<LevelsDB>(text)) JSON::To(*db, false);
    JSON::From<Level>(text, [](const std::string&) {});
    JSON::DeconvertFromDataBase(JSON::ConvertToDataBase(text));
    fuzz::ExpectOnlyGameErrors([&] { JSON::UFrom<LevelsDB>(text); });
    return 0;
}
