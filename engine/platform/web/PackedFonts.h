// PackedFonts.h: the web build's font files, cut down to the game's characters and packed into
// the page's data beside the assets.
#pragma once

#include "engine/render/FontSource.h"

namespace engine {

/// Reads the packed copies from /fonts, the folder the page mounts them in.
class PackedFonts : public FontSource {
public:
    std::optional<FontBytes> Open(std::string_view name) const override;
    std::string Places() const override;
};

}  // namespace engine
