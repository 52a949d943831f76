#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace bfn::liveops {

struct ShopItemPosition {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
};

// Passed to the game as the server sent them; the client enforces nothing.
struct PurchaseLimit {
    std::optional<std::int64_t> CooldownTimeLeft;
    std::int64_t NextCooldown = 0;
    std::optional<std::uint32_t> RemainingPurchases;
    std::optional<std::uint32_t> MaxPurchases;
};

struct ShopItem {
    std::uint32_t CatalogProductId = 0;
    std::optional<liveops::PurchaseLimit> PurchaseLimit;
    std::optional<ShopItemPosition> Position;
    std::shared_ptr<liveops::ShopOffer> ShopOffer;
};

struct ShopSection {
    std::vector<ShopItem> Items;
};

struct CatalogPresetLocalisation {
    std::string DisclaimerText;
};

struct CatalogPreset {
    std::optional<PresetKey> Key;
    // Unix seconds, as sent.
    std::int32_t validTo = 0;
    std::vector<CatalogPresetLocalisation> Localisations;

    engine::DateTime ValidTo() const { return engine::DateTime::FromUnixSeconds(validTo); }
};

// The catalogue the live-ops server has the game's shop sell: sections by
// name, in the order the server gave them.
struct Shop {
    std::int32_t Id = 0;
    std::string ConfigRef;
    std::optional<CatalogPreset> Preset;
    nlohmann::ordered_map<std::string, ShopSection> Sections;
    // The store products the catalogue may charge for, each once, in the
    // order first met; computed after every read, never written.
    std::vector<std::string> StoreProductIds;
};

// What the store granted for one purchase: the contents to hand to the
// player, and the id under which the grant is consumed.
struct UserReward {
    std::int64_t UserRewardId = 0;
    std::vector<ItemContent> Content;
};

// Every store product an offer priced in real money names: its price's and,
// after a price cut, the cut price's when that is another product.
std::vector<std::string> CollectStoreProductIds(const Shop& shop);

// A short description for the logs: the catalogue's id and shape, never
// its offers, whose purchase intents are signed tokens.
std::string DescribeShop(const std::shared_ptr<Shop>& shop);

}  // namespace bfn::liveops

template <>
struct engine::JsonCodec<bfn::liveops::Shop> {
    static Json Write(const bfn::liveops::Shop& value, JsonWriteContext& ctx);
    // Throws engine::JsonError for members of the wrong shape.
    static void Read(const Json& json, bfn::liveops::Shop& value);
};
