/*
 * Keeps a texture's pixels in CPU memory and serves reads, writes, resizing and decoding on them.
 * Two numbers speak to a renderer: an id drawn once per object and a version raised when new
 * content is published. SetPixel32 and SetPixels32 leave the version alone, so a batch of writes
 * needs one Apply() at its end, while Reinitialize, LoadImage and DropPixels apply by themselves.
 */
#include "engine/media/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/media/image_decoder.h"

namespace engine {

namespace {

std::uint64_t NextInstanceId() {
    // Ids start at 1. Relaxed order is enough, since the atomic add alone makes them unique and no
    // other data is published through it.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Color LerpColor(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

}  // namespace

Texture2D::Texture2D() : _instanceId(NextInstanceId()) {}

Texture2D::Texture2D(int width_, int height_)
    : width(width_ > 0 ? width_ : 0), height(height_ > 0 ? height_ : 0), _instanceId(NextInstanceId()) {}

// A copy is a texture of its own: the renderer must not take it for the original.
Texture2D::Texture2D(const Texture2D& other)
    : name(other.name),
      width(other.width),
      height(other.height),
      isReadable(other.isReadable),
      wrapMode(other.wrapMode),
      filterMode(other.filterMode),
      _pixels(other._pixels),
      _instanceId(NextInstanceId()) {}

// Keeps its own _instanceId: this is still the same texture to a renderer, and the raised version
// marks its pixels as changed.
Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    name = other.name;
    width = other.width;
    height = other.height;
    isReadable = other.isReadable;
    wrapMode = other.wrapMode;
    filterMode = other.filterMode;
    _pixels = other._pixels;
    ++_pixelsVersion;
    return *this;
}

std::shared_ptr<Texture2D> Texture2D::MagentaPlaceholder(int w, int h) {
    auto texture = std::make_shared<Texture2D>(std::max(1, w), std::max(1, h));
    texture->_pixels.assign(static_cast<std::size_t>(texture->width) * texture->height, kPlaceholderColor);
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->Apply();
    return texture;
}

// width and height are public, so the buffer can fall out of step with them. A mismatch counts as
// having no pixels, which keeps the index in GetPixel32 within the buffer.
bool Texture2D::hasPixels() const {
    return width > 0 && height > 0 && _pixels.size() == static_cast<std::size_t>(width) * height;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!hasPixels()) return {255, 255, 255, 255};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return _pixels[static_cast<std::size_t>(y) * width + x];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!hasPixels()) return Color::white();
    // clamp would let a NaN through, and casting NaN to int is undefined.
    if (std::isnan(u)) u = 0.0f;
    if (std::isnan(v)) v = 0.0f;
    // Pixel centres sit at half steps: u = 0.5 / width is the first centre.
    const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(width) - 0.5f;
    const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(height) - 0.5f;
    // floor, not a plain cast, because fx can be negative: with width 4, u = 0 gives fx = -0.5, x0
    // = -1 and tx = 0.5, and GetPixel clamps -1 to 0, so both samples are the edge pixel.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color bottom = LerpColor(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = LerpColor(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return LerpColor(bottom, top, ty);
}

void Texture2D::EnsurePixels() {
    if (!hasPixels()) _pixels.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    // Unlike reads, writes outside the texture are dropped, not clamped.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    EnsurePixels();
    _pixels[static_cast<std::size_t>(y) * width + x] = color;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // The signs are tested first, since a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return false;
    _pixels = std::move(pixels);
    return true;
}

void Texture2D::DropPixels() {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<Color32>().swap(_pixels);
    Apply();
}

bool Texture2D::Reinitialize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return false;
    width = newWidth;
    height = newHeight;
    _pixels.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
    Apply();
    return true;
}

bool Texture2D::LoadImage(const std::vector<unsigned char>& encoded, std::string& error) {
    std::optional<DecodedImage> image = ImageDecoder::Run(encoded, error);
    // Nothing has been touched yet, so size, pixels and version all survive a failed decode.
    if (!image) return false;
    width = image->width;
    height = image->height;
    _pixels = std::move(image->pixels);
    Apply();
    return true;
}

}  // namespace engine
