/*
 * Turns image bytes into a texture and finds the address of a shop item's picture. Decoding checks
 * the byte count first, then the size a PNG header claims, then the size really decoded, so the
 * cheap refusals come before the costly step.
 */
#include "leaderboards_shop/shop/pictures/shop_item_picture.h"

#include <array>
#include <cstring>

namespace lexiburst {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t ReadBigEndian(const unsigned char* bytes) {
    // Widened before shifting, since a byte promoted to int could overflow when moved up 24 bits.
    // The bytes 00 00 10 00 give 4096.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

bool TooLarge(std::uint64_t width, std::uint64_t height) {
    // The limit itself passes: 4096 x 4096 is accepted, 4097 x 1 is not.
    return width > ShopItemPictureLimits::MaxSide || height > ShopItemPictureLimits::MaxSide;
}

std::string SizeText(std::uint64_t width, std::uint64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(ShopItemPictureLimits::MaxSide) + " x " + std::to_string(ShopItemPictureLimits::MaxSide);
}

}  // namespace

ShopItemTexture DecodeShopItemPicture(const std::vector<unsigned char>& encoded, std::string& error) {
    if (encoded.size() > ShopItemPictureLimits::MaxBytes) {
        error = "the picture is larger than " + std::to_string(ShopItemPictureLimits::MaxBytes) + " bytes";
        return nullptr;
    }
    // Signature, then the first chunk, which must be the header: length,
    // "IHDR", width and height.
    constexpr std::size_t headerEnd = kPngSignature.size() + 4 + 4 + 8;
    // The header ends at 8 + 4 + 4 + 8 = 24, with the type at 12, the width at 16 and the height
    // at 20. Other data is left to the decoder.
    if (encoded.size() >= headerEnd && std::memcmp(encoded.data(), kPngSignature.data(), kPngSignature.size()) == 0 &&
        std::memcmp(encoded.data() + 12, "IHDR", 4) == 0) {
        const std::uint32_t width = ReadBigEndian(encoded.data() + 16);
        const std::uint32_t height = ReadBigEndian(encoded.data() + 20);
        if (TooLarge(width, height)) {
            error = "the picture is " + SizeText(width, height);
            return nullptr;
        }
    }
    // Made small and then given the decoded image, as every picture is.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(encoded, error)) return nullptr;
    // Catches formats whose size was not read above.
    if (TooLarge(static_cast<std::uint64_t>(texture->width), static_cast<std::uint64_t>(texture->height))) {
        error = "the picture is " + SizeText(texture->width, texture->height);
        return nullptr;
    }
    return texture;
}

const std::string& ShopItemImageUrl(const bfn::liveops::ShopItem& shopItem) {
    // Static, so the reference outlives the call; a found address lasts as long as the item.
    static const std::string none;
    if (!shopItem.ShopOffer || !shopItem.ShopOffer->ItemProduct) return none;
    return shopItem.ShopOffer->ItemProduct->ImageUrl;
}

}  // namespace lexiburst
