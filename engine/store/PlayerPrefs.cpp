// PlayerPrefs.cpp: the store the facade forwards to, chosen per engine.
#include "engine/store/PlayerPrefs.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {
struct ChosenStore {
    PreferenceStore* store = nullptr;
};
}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) {
    EngineContext::Current().Own<ChosenStore>().store = store;
}

PreferenceStore& PlayerPrefs::Store() {
    ChosenStore* chosen = EngineContext::Current().Find<ChosenStore>();
    if (!chosen || !chosen->store)
        throw NullReferenceError(
            "PlayerPrefs has no preference store: call PlayerPrefs::Use first");
    return *chosen->store;
}

}  // namespace engine
