// SaveWatch.cpp: one look at the store a frame, and the banner once.
#include "game/util/SaveWatch.h"

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/util/SingleInstance.h"

namespace slipway {

engine::EngineInstance<SaveWatch> SaveWatch::Instance;

void SaveWatch::OnCreate() { ClaimSingleInstance(Instance, *this); }

void SaveWatch::OnFrame() {
    // A copy may see a frame before its removal comes through.
    if (Instance.Get() != this || engine::PlayerPrefs::Store().Durable()) return;
    SetEnabled(false);  // told once; the store's log lines say the rest
    // Kept across scene loads from the first frame: the splash gives way to the menu at once.
    engine().DontDestroyOnLoad(*engine().Clone(notice));
}

}  // namespace slipway
