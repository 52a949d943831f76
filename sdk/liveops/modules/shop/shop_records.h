#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/decimal.h"

namespace bfn::liveops {

// Live-ops enumerations travel as snake-case strings; an unlisted string
// reads as None.
enum class PriceType { None = 0, PriceReal = 1, PriceInGame = 2, Ads = 3, Cash = 4, Free = 5 };
enum class ProductType { None = 0, CashProduct = 1, GameProduct = 2 };
enum class SaleType { None = 0, PriceCut = 1, MoreValue = 2, ExtraAmount = 3 };
enum class PresetKey { None = 0, MoreValue = 1, Discounted = 2 };

const char* ToString(PriceType value);
const char* ToString(ProductType value);
const char* ToString(SaleType value);
const char* ToString(PresetKey value);
PriceType ReadPriceType(const engine::Json& json);
ProductType ReadProductType(const engine::Json& json);
SaleType ReadSaleType(const engine::Json& json);
PresetKey ReadPresetKey(const engine::Json& json);

struct ShopItemPrice {
    std::string StoreProductId;
    // As written in the answer, digit for digit.
    engine::Decimal UsdCurrency;

    // The amount without its fraction (toward zero); throws std::out_of_range
    // outside the signed 32-bit range.
    std::int32_t GameCurrency() const;
};

struct ItemContent {
    // The item type of a gacha chest.
    static constexpr const char* GachaChestType = "gacha_box";

    std::string Uuid;
    std::string ItemType;
    std::int32_t Quantity = 0;
    // The payload object as its compact text; none when absent.
    std::optional<std::string> Payload;
};

struct CachedItemContent : ItemContent {
    std::vector<ItemContent> Backup;
};

struct BaseShopItemSaleData {
    virtual ~BaseShopItemSaleData() = default;
    SaleType saleType = SaleType::None;
};

struct PriceCutSaleData final : BaseShopItemSaleData {
    std::int32_t Discount = 0;
    std::optional<ShopItemPrice> Price;
};

struct MoreValueSaleData final : BaseShopItemSaleData {
    std::int32_t Percents = 0;
    std::vector<CachedItemContent> Content;
};

struct ExtraAmountSaleData final : BaseShopItemSaleData {
    double ExtraAmount = 0;
    std::vector<CachedItemContent> Content;
};

// Any "sale_type" but the three known ones: no sale the client acts on.
struct FallbackSaleData final : BaseShopItemSaleData {};

struct ItemProduct {
    std::string ImageUrl;
    std::string DisplayNameKey;
    std::vector<CachedItemContent> ItemContent;
};

struct ShopOffer {
    virtual ~ShopOffer() = default;

    liveops::ProductType ProductType = liveops::ProductType::None;
    std::uint32_t ProductId = 0;
    std::string Source;
    std::string Label;
    liveops::PriceType PriceType = liveops::PriceType::None;
    std::optional<ShopItemPrice> Price;
    std::string IntentJwt;
    std::shared_ptr<BaseShopItemSaleData> Sale;
    std::optional<liveops::ItemProduct> ItemProduct;
    std::string LabelKey;

    liveops::SaleType SaleType() const { return Sale ? Sale->saleType : liveops::SaleType::None; }
    const PriceCutSaleData* PriceCutSale() const { return dynamic_cast<const PriceCutSaleData*>(Sale.get()); }
    const MoreValueSaleData* MoreValueSale() const { return dynamic_cast<const MoreValueSaleData*>(Sale.get()); }
    const ExtraAmountSaleData* ExtraAmountSale() const { return dynamic_cast<const ExtraAmountSaleData*>(Sale.get()); }
    // The price-cut sale's price when it has one; otherwise the offer's.
    const std::optional<ShopItemPrice>& CurrentPrice() const;
};

// Reading throws engine::JsonError for members of the wrong shape.
ShopItemPrice ReadShopItemPrice(const engine::Json& json);
ItemContent ReadItemContent(const engine::Json& json);
CachedItemContent ReadCachedItemContent(const engine::Json& json);
std::shared_ptr<BaseShopItemSaleData> ReadSaleData(const engine::Json& json);
// Fills the members of `offer` present in `json`.
void ReadShopOffer(const engine::Json& json, ShopOffer& offer);

// The records as the server writes them, so a cached copy reads back the
// same: absent members as null, payloads as objects, amounts as numbers.
engine::Json WriteShopItemPrice(const ShopItemPrice& price);
engine::Json WriteItemContent(const ItemContent& content);
engine::Json WriteCachedItemContent(const CachedItemContent& content);
engine::Json WriteSaleData(const BaseShopItemSaleData& sale);
engine::Json WriteShopOffer(const ShopOffer& offer);

// What the store says of one of its products, for the offer buttons.
class LiveOpsStoreProductMetadata {
public:
    LiveOpsStoreProductMetadata(std::string localizedPriceString, engine::Decimal localizedPrice, std::string isoCurrencyCode)
        : _localizedPriceString(std::move(localizedPriceString)),
          _localizedPrice(localizedPrice),
          _isoCurrencyCode(std::move(isoCurrencyCode)) {}

    const std::string& LocalizedPriceString() const { return _localizedPriceString; }
    const engine::Decimal& LocalizedPrice() const { return _localizedPrice; }
    const std::string& IsoCurrencyCode() const { return _isoCurrencyCode; }

private:
    std::string _localizedPriceString;
    engine::Decimal _localizedPrice;
    std::string _isoCurrencyCode;
};

}  // namespace bfn::liveops

// Item contents as members of other records (event rewards among them).
template <>
struct engine::JsonCodec<bfn::liveops::ItemContent> {
    static Json Write(const bfn::liveops::ItemContent& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::liveops::ItemContent& value);
};

template <>
struct engine::JsonCodec<bfn::liveops::CachedItemContent> {
    static Json Write(const bfn::liveops::CachedItemContent& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::liveops::CachedItemContent& value);
};
