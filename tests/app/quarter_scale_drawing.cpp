/*
 * Opens a small off-screen renderer and reads saved pictures back, turning boxes in reference
 * units into pixel loops. Both functions share one scale: 1080 x 1920 units become 270 x 480
 * pixels, with the origin at pixel (135, 240).
 */
#include "tests/app/quarter_scale_drawing.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render_sdl/sdl_image_decoder.h"

namespace lexiburst::test {

std::unique_ptr<engine::SdlRenderer> OpenQuarterScaleRenderer(std::string& error) {
    engine::SdlRendererOptions options;
    options.width = 270;
    options.height = 480;
    auto renderer = engine::SdlRenderer::OpenOffscreen(options, error);
    if (!renderer) return nullptr;
    renderer->Attach();
    engine::InstallSdlImageDecoder();
    return renderer;
}

bool VisitQuarterScalePixels(const std::filesystem::path& file, float left, float bottom, float right, float top,
                             const std::function<void(int r, int g, int b)>& visit) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!picture) return false;
    // The conversion runs before reset frees the loaded surface, so its source is still alive. A
    // failed conversion leaves null, which the next line catches.
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!picture) return false;
    // For example x = -540 gives column 0 and x = 40 gives 145. Units grow upwards and rows
    // downwards, so y = 960 gives row 0 and the loop starts at `top`. The right and bottom edges
    // are left out, and the box must lie inside the picture because nothing is clamped.
    const auto px = [](float x) { return static_cast<int>(135.0f + x * 0.25f); };
    const auto py = [](float y) { return static_cast<int>(240.0f - y * 0.25f); };
    for (int y = py(top); y < py(bottom); ++y) {
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer before it is read as 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = px(left); x < px(right); ++x) {
            const Uint32 pixel = row[x];
            visit(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                  static_cast<int>(pixel & 0xFF));
        }
    }
    return true;
}

}  // namespace lexiburst::test
