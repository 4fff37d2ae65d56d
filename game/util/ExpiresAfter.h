// ExpiresAfter.h: a scene object that goes away by itself after a while (a notice, a hint).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace slipway {

class ExpiresAfter : public engine::Component {
public:
    /// Game seconds from the object's first frame until it is destroyed.
    float seconds = 5;

    void OnFrame() override {
        left_ = started_ ? left_ - engine().deltaTime() : seconds;
        started_ = true;
        if (left_ <= 0) engine().Destroy(sceneObject().self());
    }

private:
    bool started_ = false;
    float left_ = 0;
};

}  // namespace slipway
