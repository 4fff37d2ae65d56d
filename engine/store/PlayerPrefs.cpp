// PlayerPrefs.cpp: the one store the facade forwards to.
#include "engine/store/PlayerPrefs.h"

#include "engine/core/Errors.h"

namespace engine {
namespace {
PreferenceStore* g_store = nullptr;
}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) { g_store = store; }

PreferenceStore& PlayerPrefs::Store() {
    if (!g_store)
        throw NullReferenceError(
            "PlayerPrefs has no preference store: call PlayerPrefs::Use first");
    return *g_store;
}

}  // namespace engine
