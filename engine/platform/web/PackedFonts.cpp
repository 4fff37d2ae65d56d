// PackedFonts.cpp: a packed font file copied out of the page's in-memory file system.
#include "engine/platform/web/PackedFonts.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {
constexpr const char* kFolder = "/fonts";  // see --preload-file in WebApp.cmake
}

std::optional<FontBytes> PackedFonts::Open(std::string_view name) const {
    const std::string path = std::string(kFolder) + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    auto bytes = std::make_shared<const std::vector<unsigned char>>(
        std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return FontBytes{{bytes->data(), bytes->size()}, bytes, path};
}

std::string PackedFonts::Places() const { return kFolder; }

}  // namespace engine
