// TextCache.h: glyphs kept between frames, so a text is put together from glyphs drawn once.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/render/Font.h"
#include "engine/render/FontFaces.h"
#include "engine/render/TextBitmap.h"

namespace engine {

/// Keeps glyphs: a text that changes every frame (the clock) only costs putting a few kept
/// glyphs side by side. The texts of late are kept whole as well, up to kMostTextBytes of
/// masks, so the cards of a list scrolled into sight again cost a look-up each. Safe to share
/// between threads drawing strips of one frame.
class TextCache {
public:
    /// Glyphs of the faces read from the font source of the current engine (FontSource::Use).
    TextCache() : TextCache(FontSource::Current()) {}
    explicit TextCache(std::shared_ptr<const FontSource> fonts) : faces_(std::move(fonts)) {}

    /// The mask for this text, laid out now or kept from an ask for the same; absent when no
    /// font can be read.
    std::shared_ptr<const TextBitmap> Get(const std::string& text, int pixels, bool bold,
                                          int wrapWidth);
    /// Glyphs kept.
    size_t size() const {
        std::lock_guard lock(mutex_);
        return glyphs_.size();
    }

    /// Whole texts kept.
    size_t texts() const {
        std::lock_guard lock(mutex_);
        return texts_.size();
    }

    /// A glyph is drawn at this many sub-pixel offsets, so texts keep their natural spacing.
    static constexpr int kShifts = 4;
    /// Past this many glyphs the cache starts afresh (many sizes of many letters).
    static constexpr size_t kMaxGlyphs = 4096;
    /// Past this many bytes of whole texts' masks, they are let go and kept afresh.
    static constexpr size_t kMostTextBytes = size_t{4} << 20;

private:
    struct TextKey {
        std::string text;
        int pixels = 0;
        bool bold = false;
        int wrapWidth = 0;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const {
            return std::hash<std::string>{}(k.text) ^
                   (static_cast<size_t>(k.pixels) * 0x9E3779B97F4A7C15ull) ^
                   (static_cast<size_t>(k.wrapWidth) << 20) ^ static_cast<size_t>(k.bold);
        }
    };
    std::shared_ptr<const TextBitmap> LayOut(const Font* font, const std::string& text, int pixels,
                                             bool bold, int wrapWidth);
    struct Letter {
        int glyph = 0;
        float advance = 0;  // unkerned
    };
    Letter LetterOf(const Font& font, bool bold, int pixels, char32_t code);  // with the lock held
    std::shared_ptr<const Font::Glyph> GlyphOf(const Font& font, bool bold, int pixels, int glyph,
                                               int shift);

    FontFaces faces_;
    std::unordered_map<uint64_t, Letter> letters_;
    std::unordered_map<uint64_t, std::shared_ptr<const Font::Glyph>> glyphs_;
    std::unordered_map<TextKey, std::shared_ptr<const TextBitmap>, TextKeyHash> texts_;
    size_t textBytes_ = 0;
    mutable std::mutex mutex_;
};

}  // namespace engine
