// thrown.h: what an engine error thrown by a call says, so case tables can name the error type.
#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace slipway::testing {

/// The type and message of the engine error a call threw; kind "none" when it returned.
struct Thrown {
    std::string kind = "none", message;
    bool Names(const std::string& fragment) const {
        return message.find(fragment) != std::string::npos;
    }
};

template <class F>
Thrown ThrownBy(F&& call) {
    try {
        call();
    } catch (const engine::EngineError& e) {
        return {e.Kind(), e.what()};
    }
    return {};
}

}  // namespace slipway::testing
