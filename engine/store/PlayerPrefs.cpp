// PlayerPrefs.cpp: the store the facade forwards to, chosen per engine.
#include "engine/store/PlayerPrefs.h"

#include "engine/core/EngineValue.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {
EngineValue<PreferenceStore*, PlayerPrefs> g_chosen;
}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) { g_chosen = store; }

PreferenceStore& PlayerPrefs::Store() {
    PreferenceStore* store = g_chosen;
    if (!store)
        throw NullReferenceError(
            "PlayerPrefs has no preference store: call PlayerPrefs::Use first");
    return *store;
}

}  // namespace engine
