#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

// A texture as the game's code sees it: a name, a size in pixels and, once it
// has been given an image, its RGBA pixels. The pixels stay on the CPU side:
// code reads and writes them here, and a renderer back-end uploads them when
// it first draws the texture and again after each Apply().
//
// Pixel (0, 0) is the bottom-left one, and GetPixels32() lists rows from the
// bottom up. A texture that has no pixels (made with a size only) draws as the
// plain colour of what uses it, so its reads give white.
class Texture2D {
public:
    Texture2D();
    Texture2D(int width_, int height_);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);

    // A texture of the given size filled with opaque magenta: what stands in
    // for an image that could not be read, so the gap is plain to see.
    static std::shared_ptr<Texture2D> MagentaPlaceholder(int width, int height);
    static constexpr Color32 kPlaceholderColor{255, 0, 255, 255};

    std::string name;
    int width = 0;
    int height = 0;
    // False where the pixels were meant for drawing only; reads still work
    // here, and Texture2DExtensions makes readable copies of such textures.
    bool isReadable = true;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    bool hasPixels() const;

    // Pixel reads: coordinates outside the texture are clamped to its edge.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const;
    // Sampled between the four nearest pixel centres; (0, 0) is the
    // bottom-left corner of the texture, (1, 1) the top-right one, and
    // coordinates outside are clamped.
    Color GetPixelBilinear(float u, float v) const;
    // Rows from the bottom up; empty without pixels.
    const std::vector<Color32>& GetPixels32() const { return _pixels; }

    // Pixel writes; a texture without pixels gets transparent ones first. The
    // renderer sees the change after Apply().
    void SetPixel32(int x, int y, Color32 color);
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::FromColor(color)); }
    // False (nothing changes) unless there is one colour per pixel.
    bool SetPixels32(std::vector<Color32> pixels);
    // Resizes to transparent pixels; false for a size below 1.
    bool Reinitialize(int newWidth, int newHeight);
    // Tells the renderer the pixels changed.
    void Apply() { ++_pixelsVersion; }

    // Decodes an encoded image (PNG) into this texture, resizing it. False,
    // with the reason in `error`, when it cannot be decoded; the texture is
    // then left as it was.
    bool LoadImage(const std::vector<unsigned char>& encoded, std::string& error);

    // Tells textures apart for a renderer's cache, even after one is freed
    // and another takes its address.
    std::uint64_t instanceId() const { return _instanceId; }
    // Grows each time the pixels are applied.
    std::uint64_t pixelsVersion() const { return _pixelsVersion; }

protected:
    // Frees the pixel memory, keeping the size: a render texture's release.
    void DropPixels();

private:
    void EnsurePixels();

    std::vector<Color32> _pixels;
    std::uint64_t _instanceId;
    std::uint64_t _pixelsVersion = 0;
};

}  // namespace engine
