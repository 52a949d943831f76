#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace lexiburst {

// A shop item's picture. Shared: the cache may let go of one that a card
// still shows, and the card's copy stays valid until it lets go too.
using ShopItemTexture = std::shared_ptr<const engine::Texture2D>;

// Limits on what one picture may be: a body bigger than this is cut off by
// the download, and an image claiming more pixels is refused before its
// pixels are decoded.
struct ShopItemPictureLimits {
    static constexpr std::uint64_t MaxBytes = 16u * 1024u * 1024u;
    static constexpr int MaxSide = 4096;
};

// The picture in an encoded image (PNG, or whatever the installed decoder
// reads), or none with the reason in `error`. A PNG's size is read from its
// header first, so a huge one is refused without decoding it.
ShopItemTexture DecodeShopItemPicture(const std::vector<unsigned char>& encoded, std::string& error);

// The item's picture address; empty when the item has no offer, product or address.
const std::string& ShopItemImageUrl(const bfn::liveops::ShopItem& shopItem);

}  // namespace lexiburst
