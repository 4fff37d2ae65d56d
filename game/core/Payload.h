// Payload.h: the data of a broadcast: an ordered array of int, Board and Grid point values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "game/level/Board.h"

namespace slipway {

using PayloadValue = std::variant<int32_t, BoardRef, engine::GridPoint>;

/// Every element carries its own type; reading it as another is an invalid-cast error and
/// reading past the end is out of range. An empty payload has length 0.
class Payload {
public:
    Payload() = default;
    Payload(std::initializer_list<PayloadValue> values) : values_(values) {}

    size_t size() const { return values_.size(); }
    int32_t Int(size_t index) const { return Read<int32_t>(index, "int"); }
    const BoardRef& Board(size_t index) const { return Read<BoardRef>(index, "Board"); }
    engine::GridPoint Point(size_t index) const {
        return Read<engine::GridPoint>(index, "Grid point");
    }

private:
    template <class T>
    const T& Read(size_t index, const char* wanted) const {
        if (index >= values_.size())
            throw engine::IndexOutOfRangeError("payload element " + std::to_string(index) +
                                               " read, but the payload has " +
                                               std::to_string(values_.size()));
        const T* value = std::get_if<T>(&values_[index]);
        if (!value)
            throw engine::InvalidCastError("payload element " + std::to_string(index) +
                                           " is not a " + wanted);
        return *value;
    }
    std::vector<PayloadValue> values_;
};

}  // namespace slipway
