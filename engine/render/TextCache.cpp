// TextCache.cpp: looking texts up, drawing them on a miss.
#include "engine/render/TextCache.h"

#include "engine/render/Font.h"

namespace engine {

std::shared_ptr<const TextBitmap> TextCache::Get(const std::string& text, int pixels, bool bold, int wrapWidth) {
    Key key{text, pixels, bold, wrapWidth};
    {
        std::lock_guard lock(mutex_);
        if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    }
    // Laid out with the cache unlocked, so threads lay out different texts at once.
    Font* font = Font::Get(bold);
    if (!font) return nullptr;
    auto bitmap = std::make_shared<const TextBitmap>(font->Render(text, pixels, wrapWidth));
    std::lock_guard lock(mutex_);
    if (entries_.size() >= kMaxEntries) entries_.clear();
    return entries_.try_emplace(std::move(key), bitmap).first->second;
}

}  // namespace engine
