// SaveWatch.h: tells the player, once a run, that progress cannot be saved.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineInstance.h"
#include "engine/core/Template.h"

namespace slipway {

/// Shows `notice` the first frame the preference store keeps the run's values only in memory:
/// at once when it did so from the start (a folder that cannot be written, a store locked by
/// another program), or when a set fails later (a full disk), so that a win it could not keep
/// is not lost quietly. Once a run: it sits on the persistent flow object and stops after
/// showing. Looks at the store once a frame: a flag read, no file touched.
class SaveWatch : public engine::Component {
public:
    /// The run's one watcher; a copy made with a later scene removes its scene object.
    static engine::EngineInstance<SaveWatch> Instance;
    /// The banner (designer data), cloned at the root of the scene then showing and kept
    /// across scene loads; it removes itself.
    engine::Template notice;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace slipway
