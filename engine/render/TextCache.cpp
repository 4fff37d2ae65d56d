// TextCache.cpp: looking texts up, drawing them on a miss.
#include "engine/render/TextCache.h"

#include "engine/render/Font.h"

namespace engine {

std::shared_ptr<const TextBitmap> TextCache::Get(const std::string& text, int pixels, bool bold, int wrapWidth) {
    std::lock_guard lock(mutex_);
    Key key{text, pixels, bold, wrapWidth};
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    Font* font = Font::Get(bold);
    if (!font) return nullptr;
    if (entries_.size() >= kMaxEntries) entries_.clear();
    auto bitmap = std::make_shared<const TextBitmap>(font->Render(text, pixels, wrapWidth));
    entries_.emplace(std::move(key), bitmap);
    return bitmap;
}

}  // namespace engine
