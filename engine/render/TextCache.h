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

/// Keeps glyphs, not whole texts: a text that changes every frame (the clock) only costs
/// putting a few kept glyphs side by side. Safe to share between threads drawing strips of one
/// frame.
class TextCache {
public:
    /// Glyphs of the faces read from the font source of the current engine (FontSource::Use).
    TextCache() : TextCache(FontSource::Current()) {}
    explicit TextCache(std::shared_ptr<const FontSource> fonts) : faces_(std::move(fonts)) {}

    /// The mask for this text, laid out now; absent when no font can be read.
    std::shared_ptr<const TextBitmap> Get(const std::string& text, int pixels, bool bold,
                                          int wrapWidth);
    /// Glyphs kept.
    size_t size() const {
        std::lock_guard lock(mutex_);
        return glyphs_.size();
    }

    /// A glyph is drawn at this many sub-pixel offsets, so texts keep their natural spacing.
    static constexpr int kShifts = 4;
    /// Past this many glyphs the cache starts afresh (many sizes of many letters).
    static constexpr size_t kMaxGlyphs = 4096;

private:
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
    mutable std::mutex mutex_;
};

}  // namespace engine
