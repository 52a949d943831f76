#include "engine/render_sdl/sdl_image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/media/image_decoder.h"

namespace engine {

namespace {

std::optional<DecodedImage> Decode(const std::vector<unsigned char>& encoded, std::string& error) {
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the image is too large";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    // SDL's rows run from the top, a texture's from the bottom.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(rgba->h - 1 - y) * rgba->w],
                    static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

void InstallSdlImageDecoder() {
    // PNG is what the game ships; asking for it up front makes a missing codec
    // fail here rather than at the first image. IMG_Load works without it too.
    IMG_Init(IMG_INIT_PNG);
    ImageDecoder::Install(Decode);
}

}  // namespace engine
