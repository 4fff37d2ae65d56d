// KeyValue.h: a plain pair with named members.
#pragma once

#include <utility>

namespace slipway {

template <class TKey, class TValue>
struct KeyValue {
    KeyValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    TKey Key;
    TValue Value;
    bool operator==(const KeyValue&) const = default;
};

}  // namespace slipway
