// EngineValue.h: a class's static value, kept per engine.
#pragma once

#include "engine/core/EngineContext.h"

namespace engine {

/// Reads like the `T` it stands for (`int shown = Holder::value;`, `Holder::value = 5;`), but each
/// engine has its own. A write sets the current engine's value; a read gives the nearest value
/// set along the contexts (the current engine's, then the context it was made in, up to the
/// process's root), else `T{}`. So a value set before the engine exists still counts. `Tag`
/// tells apart values of one type: the class that holds it, or a struct of its own.
template <class T, class Tag>
class EngineValue {
public:
    EngineValue() = default;
    EngineValue(const EngineValue&) = delete;             // deleted on purpose: it forwards
    EngineValue& operator=(const EngineValue&) = delete;  // deleted on purpose
    EngineValue& operator=(T value) {
        EngineContext::Current().Own<Kept>().value = std::move(value);
        return *this;
    }
    operator T() const { return Get(); }  // NOLINT: reads as the value it forwards to
    T Get() const {
        const Kept* kept = EngineContext::Current().Find<Kept>();
        return kept ? kept->value : T{};
    }

private:
    struct Kept {
        T value{};
    };
};

}  // namespace engine
