// TextCache.h: drawn texts kept between frames, so a label is laid out once, not every frame.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/render/TextBitmap.h"

namespace engine {

/// Safe to share between threads drawing strips of one frame.
class TextCache {
public:
    /// The mask for this text; absent when no font can be read.
    std::shared_ptr<const TextBitmap> Get(const std::string& text, int pixels, bool bold, int wrapWidth);
    size_t size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

    /// Past this many entries the cache starts afresh (a ticking clock makes a new text a second).
    static constexpr size_t kMaxEntries = 256;

private:
    using Key = std::tuple<std::string, int, bool, int>;
    std::map<Key, std::shared_ptr<const TextBitmap>> entries_;
    mutable std::mutex mutex_;
};

}  // namespace engine
