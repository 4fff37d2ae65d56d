// SdlCalls.cpp: opening the SDL libraries and looking their functions up by name.
#include "engine/platform/SdlCalls.h"

#include <dlfcn.h>

namespace engine {
namespace {

/// Opens `library` and fills every call of `table`; false with `error` set when anything is
/// missing.
template <class Table, class FillAll>
bool Open(const char* library, Table& table, FillAll fillAll, std::string& error) {
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_GLOBAL lets
    // libraries opened afterwards bind to this one's symbols. The handle is not closed, so the
    // library stays mapped and the table's pointers stay valid.
    void* handle = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        // Read once and kept: dlerror clears its message when called, and may return null.
        const char* why = dlerror();
        error = std::string("cannot load ") + library + ": " + (why ? why : "unknown error");
        return false;
    }
    return fillAll(handle, table, error);
}

// Expanded for each name in a call list; the first name not found returns from the enclosing
// function and leaves the later fields null.
#define SLIPWAY_FILL_CALL(name)                                                \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(handle, #name)); \
    if (!table.name) {                                                         \
        error = std::string("missing function ") + #name;                      \
        return false;                                                          \
    }

bool FillSdl(void* handle, SdlCalls& table, std::string& error) {
    SLIPWAY_SDL_CALLS(SLIPWAY_FILL_CALL)
    return true;
}

bool FillMixer(void* handle, MixerCalls& table, std::string& error) {
    SLIPWAY_MIXER_CALLS(SLIPWAY_FILL_CALL)
    return true;
}

#undef SLIPWAY_FILL_CALL

// The statics are set up once for each table type, even when threads race, so a failure is
// remembered too: later calls do not retry, they report the same `failure`.
template <class Table, class FillAll>
const Table* LoadOnce(const char* library, FillAll fillAll, std::string* error) {
    static Table table;
    static std::string failure;
    static const bool ok = Open(library, table, fillAll, failure);
    if (!ok && error) *error = failure;
    return ok ? &table : nullptr;
}

}  // namespace

const SdlCalls* LoadSdl(std::string* error) {
    return LoadOnce<SdlCalls>("libSDL2-2.0.so.0", FillSdl, error);
}

const MixerCalls* LoadMixer(std::string* error) {
    return LoadOnce<MixerCalls>("libSDL2_mixer-2.0.so.0", FillMixer, error);
}

}  // namespace engine
