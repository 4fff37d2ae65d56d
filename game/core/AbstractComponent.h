// AbstractComponent.h: base of the scene components that need the scene's Main.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace slipway {

class Main;

class AbstractComponent : public engine::Component {
public:
    /// The one Main among the active objects of the loaded scenes, looked up anew every time.
    engine::Ref<Main> main() const;
};

/// Base for configuration assets that need Main; nothing in the game derives from it.
class AbstractScriptable {
public:
    virtual ~AbstractScriptable() = default;
    explicit AbstractScriptable(const engine::Engine* engine = nullptr) : engine_(engine) {}
    engine::Ref<Main> main() const;

private:
    const engine::Engine* engine_;
};

/// The Main of the loaded scenes of `engine`, or absent.
engine::Ref<Main> FindMain(const engine::Engine& engine);

}  // namespace slipway
