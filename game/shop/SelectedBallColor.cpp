// SelectedBallColor.cpp: the stored selection onto the ball.
#include "game/shop/SelectedBallColor.h"

#include "game/shop/ShopController.h"

namespace slipway {

void SelectedBallColor::OnStart() {
    body->color = ShopController::BallColors::ballColors[ShopController::SelectedColorIndex()];
}

}  // namespace slipway
