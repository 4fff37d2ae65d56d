// PersController.cpp: the ball's scale and its coin contacts.
#include "game/gameplay/PersController.h"

#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/PlayerPrefsKeys.h"
#include "game/gameplay/Generation.h"

namespace slipway {

// Keeps the ball's size in step with the grid and turns each touched coin into one more in the
// stored count.
void PersController::OnFrame() {
    const float w = Gen->elementSize.x;
    const engine::Vec3 wanted{2 * w, 2 * w, 1};
    // Set only when it differs; a cell width of 0.5 gives a scale of 1 by 1.
    if (!(transform().localScale() == wanted)) transform().SetLocalScale(wanted);
}

void PersController::OnContact(engine::Collider2D& other) {
    if (other.sceneObject().tag != "coin") return;
    engine().Destroy(other.sceneObjectRef());
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::COINS,
                                engine::PlayerPrefs::GetInt(PlayerPrefsKeys::COINS) + 1);
}

}  // namespace slipway
