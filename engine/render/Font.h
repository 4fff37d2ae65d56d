// Font.h: the game's typeface (DejaVu Sans, regular and bold), read when text is first drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/render/TextBitmap.h"

namespace engine {

/// A TrueType font file turned into text masks. Loading is lazy: a run that draws no text
/// never reads a font.
class Font {
public:
    /// The shared regular or bold face; absent (with one warning in the log) when its file is missing.
    static Font* Get(bool bold);
    /// Where the faces are read from.
    static std::string PathOf(bool bold);

    /// A face from the bytes of a font file.
    explicit Font(std::string bytes);
    /// A face mapped from a file: only the parts used for drawing are ever read.
    static std::unique_ptr<Font> Map(const std::string& path);
    ~Font();
    Font(const Font&) = delete;             // deleted on purpose: owns the parsed face
    Font& operator=(const Font&) = delete;  // deleted on purpose
    bool valid() const;

    /// Lays out UTF-8 text at `pixels` per em, breaking at spaces to fit `wrapWidth` pixels
    /// (0: only at newlines), and draws it.
    TextBitmap Render(const std::string& text, int pixels, int wrapWidth) const;

private:
    Font();
    bool Parse();
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
