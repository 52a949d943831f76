/*
 * Writes a texture as a PNG file held in memory. EncodeToPng lays the pixels out as one raw block,
 * packs it with zlib and wraps the result in chunks through PutChunk and PutU32. A size below 1 or
 * a failed compression throws, so a returned vector is a whole file.
 */
#include "engine/media/png_encoder.h"

#include <stdexcept>
#include <string_view>

#include <zlib.h>

#include "engine/media/texture.h"

namespace engine {

namespace {

// PNG integers are big-endian whatever the host: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value >> 24));
    out.push_back(static_cast<unsigned char>(value >> 16));
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void PutChunk(std::vector<unsigned char>& out, std::string_view type, const std::vector<unsigned char>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index because the inserts below may reallocate. The CRC runs from here over type
    // and data; the length before it counts the data alone.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<unsigned char> EncodeToPng(const Texture2D& texture) {
    const int width = texture.width;
    const int height = texture.height;
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture without pixels has no PNG form");
    const auto& pixels = texture.GetPixels32();

    // Each row starts with its filter byte (0: none); textures keep their
    // rows bottom up, PNG top down.
    std::vector<unsigned char> raw;
    // Four bytes a pixel plus the filter byte: 2 wide and 3 high makes 3 * 9 = 27 bytes.
    raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 4 + 1));
    for (int y = height - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Color32 c = pixels.empty() ? texture.GetPixel32(x, y) : pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(c.r);
            raw.push_back(c.g);
            raw.push_back(c.b);
            raw.push_back(c.a);
        }
    }
    // Goes into compress2 as the buffer's capacity and comes back as the bytes used; the resize
    // below then keeps the unused tail out of the IDAT chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("PNG compression failed");
    packed.resize(packedSize);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace engine
