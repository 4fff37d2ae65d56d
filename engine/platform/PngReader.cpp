// PngReader.cpp: SDL_image loads the file; its pixels are copied out in our order.
#include "engine/platform/PngReader.h"

#include <cstring>

#include "engine/platform/SdlCalls.h"

namespace engine {

// Loads a picture through SDL_image, has SDL convert it to 32-bit ARGB and copies it into a
// Texture; each failure returns nothing and fills `error` if the caller passed one, and both
// surfaces are freed on the way.
std::optional<Texture> ReadPng(const std::string& path, std::string* error) {
    std::string why;
    const ImageCalls* img = LoadImage(&why);
    if (!img) {
        if (error) *error = why;
        return std::nullopt;
    }
    SDL_Surface* loaded = img->IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    SDL_Surface* argb = img->SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    img->SDL_FreeSurface(loaded);
    if (!argb) {
        if (error) *error = "cannot convert " + path;
        return std::nullopt;
    }
    Texture out(argb->w, argb->h);
    // Copied row by row because `pitch` counts bytes and may exceed width * 4, while the texture's
    // rows follow each other without gaps.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width,
                    static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(out.width) * 4);
    img->SDL_FreeSurface(argb);
    return out;
}

}  // namespace engine
