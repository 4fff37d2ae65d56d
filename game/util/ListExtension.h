// ListExtension.h: small helpers on lists and dictionaries.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "game/util/KeyValue.h"

namespace slipway {

class ListExtension {
public:
    ListExtension() = delete;  // deleted on purpose: static operations only

    /// The element at a uniform index; an empty list is an engine::ArgumentError.
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        if (list.empty()) throw engine::ArgumentError("Random: the list is empty");
        return list[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(list.size())))];
    }
    /// True when `index` is below the count. Only the upper bound is tested: -1 counts as a key.
    template <class T>
    static bool HasKey(const std::vector<T>& list, int32_t index) {
        return index < static_cast<int64_t>(list.size());
    }
    template <class K, class V>
    static bool IsEmpty(const std::map<K, V>& dictionary) {
        return dictionary.empty();
    }
    template <class K, class V>
    static bool IsEmpty(const std::unordered_map<K, V>& dictionary) {
        return dictionary.empty();
    }
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    /// One pair per element, in order; the key is the place of the first element equal to it.
    template <class T>
    static std::vector<KeyValue<int32_t, T>> WithIndex(const std::vector<T>& list) {
        std::vector<KeyValue<int32_t, T>> pairs;
        for (const T& element : list) {
            const auto first = std::find(list.begin(), list.end(), element) - list.begin();
            pairs.emplace_back(static_cast<int32_t>(first), element);
        }
        return pairs;
    }
    /// Removes the last element; an empty list is an engine::ArgumentError.
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (list.empty()) throw engine::ArgumentError("RemoveLast: the list is empty");
        list.pop_back();
    }
};

}  // namespace slipway
