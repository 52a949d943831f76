#pragma once

#include <memory>

namespace engine {
class Texture2D;
}

namespace lexiburst {

// Resized copies of textures. Both give null, with an error, for no texture
// or a size below one pixel.
struct Texture2DExtensions {
    // As drawn into a target of the new size with bilinear filtering: each
    // new pixel samples the source at its own centre. Works on textures not
    // meant for reading too, since the engine keeps every texture's pixels.
    static std::shared_ptr<engine::Texture2D> CreateResizedCopyUsingRenderTexture(
        const std::shared_ptr<engine::Texture2D>& texture, int newWidth, int newHeight);
    // New pixel (x, y) is the source sampled bilinearly at (x / newWidth,
    // y / newHeight).
    static std::shared_ptr<engine::Texture2D> CreateResizedCopyUsingScale(
        const std::shared_ptr<engine::Texture2D>& texture, int newWidth, int newHeight);
};

}  // namespace lexiburst
