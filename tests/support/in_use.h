// in_use.h: a preference store or a sound device installed for one scope.
#pragma once

#include "engine/render/AudioDevice.h"
#include "engine/store/PlayerPrefs.h"

namespace slipway::testing {

/// Installs `value` through `Facade::Use` for the life of the scope, and nothing at its end,
/// however the scope is left: a failed ASSERT never leaves the facade pointing at a destroyed
/// object for the tests that run after it in the same process. In a fixture, declare it after
/// the object it installs and before the engine that uses it.
template <class Facade>
class InUse {
public:
    template <class T>
    explicit InUse(T* value) {
        Facade::Use(value);
    }
    template <class T>
    explicit InUse(T& value) : InUse(&value) {}
    ~InUse() { Facade::Use(nullptr); }
    InUse(const InUse&) = delete;             // deleted on purpose: one scope installs it
    InUse& operator=(const InUse&) = delete;  // deleted on purpose
};

using StoreInUse = InUse<engine::PlayerPrefs>;
using DeviceInUse = InUse<engine::AudioDevice>;

}  // namespace slipway::testing
