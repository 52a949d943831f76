/*
 * Gives the picture tests a clock they can set, a decoder that needs no image library, and
 * ready-made textures and shop items. The installed decoder tells two formats apart by their first
 * bytes: PNGs go through DecodeEnginePng and zlib, while the short "IMG " form is turned straight
 * into pixels. A picture the cache wrote as a PNG can thus be read back and compared with the one
 * a test stored.
 */
#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/media/image_decoder.h"
#include "engine/media/texture.h"
#include "engine/text/date_time.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/liveops/modules/shop/shop.h"
#include "tests/support/fake_image_decoder.h"

namespace shop_pictures_test {

// A clock the test sets.
class FakeDateTimeProvider final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override { return now; }
    void AdvanceDays(double days) { now = now.AddDays(days); }

    // Each new instance starts at the same moment, so a test that has moved its clock can still
    // count from FakeDateTimeProvider().now.
    engine::DateTime now = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
};

// The PNGs the engine writes (8-bit RGBA, no row filter) back to pixels, so
// that pictures stored by a test read back without an image library.
inline std::optional<engine::DecodedImage> DecodeEnginePng(const std::vector<unsigned char>& bytes, std::string& error) {
    // PNG numbers are big-endian: the bytes 00 00 4e 20 give 20000. The lambda checks no bounds
    // itself.
    const auto u32 = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
               std::uint32_t{bytes[at + 3]};
    };
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<unsigned char> packed;
    // The walk starts after the 8-byte signature. Besides its data, a chunk takes 12 bytes:
    // length, type and checksum of 4 each. A header with 13 data bytes therefore spans 8 to 33.
    // The checksum is skipped unread.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = u32(at);
        if (at + 12 + length > bytes.size()) break;
        const std::string type(bytes.begin() + static_cast<long>(at + 4), bytes.begin() + static_cast<long>(at + 8));
        const auto data = bytes.begin() + static_cast<long>(at + 8);
        if (type == "IHDR") {
            width = u32(at + 8);
            height = u32(at + 12);
        } else if (type == "IDAT") {
            // The image data may be split over several chunks that form one zlib stream, so they
            // are joined before unpacking.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    // A row is one filter byte and four bytes per pixel, so 9 bytes at width 2.
    const std::size_t stride = static_cast<std::size_t>(width) * 4 + 1;
    std::vector<unsigned char> raw(stride * height);
    // uncompress takes the buffer's capacity here and writes back the size it produced. A 2 x 3
    // picture must give exactly 27 bytes.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (width == 0 || height == 0 || uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "not one of the engine's PNGs";
        return std::nullopt;
    }
    engine::DecodedImage image{static_cast<int>(width), static_cast<int>(height), {}};
    for (std::uint32_t y = 0; y < height; ++y) {
        // PNG stores the top row first and the engine's pixels start at the bottom, so y = 0 reads
        // the last row. The final + 1 steps over the filter byte.
        const unsigned char* row = raw.data() + static_cast<std::size_t>(height - 1 - y) * stride + 1;
        for (std::uint32_t x = 0; x < width; ++x)
            image.pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
    return image;
}

// The fake decoder's format (lexiburst::test::FakeImage) for downloads, the engine's PNGs for what the
// cache stored; counts the decodes it was asked for.
inline void InstallPictureDecoder(int& decodes) {
    // The counter is captured by reference, so it must live as long as the decoder may run; the
    // fixtures hold it as a member. It goes up before the format is looked at, so failed decodes
    // count too.
    engine::ImageDecoder::Install([&decodes](const std::vector<unsigned char>& bytes, std::string& error) {
        ++decodes;
        if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0) return DecodeEnginePng(bytes, error);
        if (bytes.size() < 6 || std::string(bytes.begin(), bytes.begin() + 4) != "IMG ") {
            error = "not an image";
            return std::optional<engine::DecodedImage>();
        }
        // Width and height are one byte each after the four letters, so a side is at most 255. The
        // pixels follow as RGBA from byte 6.
        engine::DecodedImage image{bytes[4], bytes[5], {}};
        for (std::size_t i = 6; i + 3 < bytes.size(); i += 4)
            image.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
        return std::optional<engine::DecodedImage>(std::move(image));
    });
}

inline std::shared_ptr<const engine::Texture2D> SolidTexture(int width, int height, engine::Color32 color) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->SetPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(width) * height, color));
    return texture;
}

inline bfn::liveops::ShopItem ItemWithPicture(std::uint32_t productId, std::string imageUrl) {
    bfn::liveops::ShopItem item;
    // Both ids get the same number, so a log line reads the same whichever of them it is taken
    // from.
    item.CatalogProductId = productId;
    item.ShopOffer = std::make_shared<bfn::liveops::ShopOffer>();
    item.ShopOffer->ProductId = productId;
    item.ShopOffer->ItemProduct = bfn::liveops::ItemProduct{};
    item.ShopOffer->ItemProduct->ImageUrl = std::move(imageUrl);
    return item;
}

}  // namespace shop_pictures_test
