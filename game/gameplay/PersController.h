// PersController.h: on the ball: its size follows the cell width; coin-tagged contacts count.
#pragma once

#include "engine/core/Contacts.h"
#include "engine/core/Ref.h"

namespace slipway {

class Generation;

class PersController : public engine::Component {
public:
    engine::Ref<Generation> Gen;

    /// Keeps the ball's scale at twice the cell width in both directions.
    void OnFrame() override;
    /// An object tagged "coin" is destroyed and counted under "Coins".
    void OnContact(engine::Collider2D& other) override;
};

}  // namespace slipway
