// FontCheck.h: what the TrueType reader reads of a font file without a bound, checked first.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace engine {

/// Why the font at `offset` in `data` cannot be drawn from safely, or nothing when it can.
/// stb_truetype trusts every offset and count in the file; this walks all that it reads: the
/// table directory, the head, maxp, hhea, hmtx, loca and glyf tables (every glyph's points in
/// its entry, composites at most 8 deep, never made of themselves, moved within 16 bits), the
/// Unicode character map it picks, and the kerning it searches (GPOS pairs, or else kern).
/// The text says what is wrong ("glyph 12 runs past the glyf table").
std::optional<std::string> TrueTypeFault(std::span<const unsigned char> data, int offset);

}  // namespace engine
