// DontDestroyOnLoad.h: keeps its scene object alive across scene loads.
#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

namespace slipway {

class DontDestroyOnLoad : public engine::Component {
public:
    void OnStart() override { engine().DontDestroyOnLoad(sceneObject()); }
    void SetMapIndex(int32_t value) { index = value; }
    int32_t GetMapIndex() const { return index; }

private:
    int32_t index = 0;
};

}  // namespace slipway
