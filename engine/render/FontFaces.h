// FontFaces.h: the game's typeface, DejaVu Sans regular and bold, parsed when text is first drawn.
#pragma once

#include <memory>
#include <mutex>

#include "engine/render/Font.h"
#include "engine/render/FontSource.h"

namespace engine {

/// Both faces of the typeface, read from a source on first use, so a run that draws no text
/// never opens a font. Each text cache holds its own, so each engine parses its own.
class FontFaces {
public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

    /// Faces from `source` (nullptr: none).
    explicit FontFaces(std::shared_ptr<const FontSource> source) : source_(std::move(source)) {}
    /// The face, or nullptr when it cannot be read. The first call opens both faces and logs
    /// one warning naming whatever is missing or damaged. Safe from several threads at once.
    const Font* Get(bool bold) const;

private:
    void Load() const;

    std::shared_ptr<const FontSource> source_;
    mutable std::once_flag loaded_;
    mutable std::unique_ptr<Font> regular_, bold_;
};

}  // namespace engine
