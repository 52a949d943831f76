/*
 * Builds a new texture of another size by sampling the source once for each new pixel on the CPU.
 * The two public methods share one resampler and differ in the offset they pass, which decides
 * where in a new pixel the sample is taken. The source is only read, and the copy takes over its
 * name, wrap mode and filter mode.
 */
#include "foundation/drawing/texture2d_extensions.h"

#include <string>

#include "engine/core/log.h"
#include "engine/media/texture.h"

namespace lexiburst {

namespace {

// `offset` is where in a new pixel the source is sampled: 0.5 its centre, 0 its corner.
std::shared_ptr<engine::Texture2D> Resampled(const std::shared_ptr<engine::Texture2D>& source, int newWidth,
                                             int newHeight, float offset, const char* what) {
    // Checked before anything is allocated; the conversion to an unsigned size below relies on
    // both dimensions being positive.
    if (!source || newWidth < 1 || newHeight < 1) {
        engine::Log::Error(std::string("[Texture2DExtensions][") + what + "] Cannot resize " +
                           (source ? "to " + std::to_string(newWidth) + "x" + std::to_string(newHeight)
                                   : std::string("no texture")));
        return nullptr;
    }
    auto copy = std::make_shared<engine::Texture2D>(newWidth, newHeight);
    copy->name = source->name;
    copy->wrapMode = source->wrapMode;
    copy->filterMode = source->filterMode;
    std::vector<engine::Color32> pixels;
    // The cast comes before the multiplication, so the product is computed as size_t and not as an
    // int that large sizes could overflow.
    pixels.reserve(static_cast<std::size_t>(newWidth) * newHeight);
    // Rows run on the outside, so pixel (x, y) lands at index y * newWidth + x. For a new width of
    // 2, offset 0.5 samples at u = 0.25 and 0.75, while offset 0 samples at 0 and 0.5.
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            pixels.push_back(engine::Color32::FromColor(source->GetPixelBilinear(
                (static_cast<float>(x) + offset) / static_cast<float>(newWidth),
                (static_cast<float>(y) + offset) / static_cast<float>(newHeight))));
    copy->SetPixels32(std::move(pixels));
    copy->Apply();
    return copy;
}

}  // namespace

std::shared_ptr<engine::Texture2D> Texture2DExtensions::CreateResizedCopyUsingRenderTexture(
    const std::shared_ptr<engine::Texture2D>& texture, int newWidth, int newHeight) {
    auto copy = Resampled(texture, newWidth, newHeight, 0.5f, "CreateResizedCopyUsingRenderTexture");
    // Resampled has already logged an error when it gives null, so the end message is kept for
    // success.
    if (copy) engine::Log::Info("[Texture2DExtensions][CreateResizedCopyUsingRenderTexture] - END");
    return copy;
}

std::shared_ptr<engine::Texture2D> Texture2DExtensions::CreateResizedCopyUsingScale(
    const std::shared_ptr<engine::Texture2D>& texture, int newWidth, int newHeight) {
    return Resampled(texture, newWidth, newHeight, 0.0f, "CreateResizedCopyUsingScale");
}

}  // namespace lexiburst
