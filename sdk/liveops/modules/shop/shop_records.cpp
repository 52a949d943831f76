#include "sdk/liveops/modules/shop/shop_records.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/json_members.h"

namespace bfn::liveops {

namespace {

using namespace json_members;

template <typename E, std::size_t N>
E ReadEnum(const engine::Json& json, const char* const (&names)[N]) {
    if (!json.is_string()) return E::None;
    const auto& text = json.get_ref<const std::string&>();
    for (std::size_t i = 1; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    return E::None;
}

constexpr const char* kPriceTypes[] = {"", "store_product", "in_game_currency", "ads", "cash", "free"};
constexpr const char* kProductTypes[] = {"", "cash_product", "game_product"};
constexpr const char* kSaleTypes[] = {"", "price_cut", "more_value", "extra_amount"};
constexpr const char* kPresetKeys[] = {"", "more_value", "discounted"};

void RequireObject(const engine::Json& json, const char* what) {
    if (!json.is_object()) throw engine::JsonError(std::string("expected an object for ") + what);
}

std::vector<CachedItemContent> ReadContents(const engine::Json& json, const char* key) {
    std::vector<CachedItemContent> contents;
    if (const engine::Json* list = Member(json, key)) {
        if (!list->is_array()) throw engine::JsonError(std::string("expected an array for \"") + key + "\"");
        for (const auto& item : *list) contents.push_back(ReadCachedItemContent(item));
    }
    return contents;
}

// The number's digits as the answer gave them: integers as they are, other
// numbers by their shortest round-trip text, text amounts parsed.
engine::Decimal ReadDecimal(const engine::Json& json) {
    if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            const auto raw = json.get<std::uint64_t>();
            if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                throw engine::JsonError("\"value\" is out of range");
            return engine::Decimal(static_cast<std::int64_t>(raw));
        }
        return engine::Decimal(json.get<std::int64_t>());
    }
    if (json.is_number_float()) {
        try {
            return engine::Decimal::FromDouble(json.get<double>());
        } catch (const std::exception&) {
            throw engine::JsonError("\"value\" is out of range");
        }
    }
    if (json.is_string())
        if (const auto parsed = engine::Decimal::Parse(json.get_ref<const std::string&>())) return *parsed;
    throw engine::JsonError("expected a decimal amount for \"value\"");
}

}  // namespace

const char* ToString(PriceType value) { return kPriceTypes[static_cast<int>(value)]; }
const char* ToString(ProductType value) { return kProductTypes[static_cast<int>(value)]; }
const char* ToString(SaleType value) { return kSaleTypes[static_cast<int>(value)]; }
const char* ToString(PresetKey value) { return kPresetKeys[static_cast<int>(value)]; }
PriceType ReadPriceType(const engine::Json& json) { return ReadEnum<PriceType>(json, kPriceTypes); }
ProductType ReadProductType(const engine::Json& json) { return ReadEnum<ProductType>(json, kProductTypes); }
SaleType ReadSaleType(const engine::Json& json) { return ReadEnum<SaleType>(json, kSaleTypes); }
PresetKey ReadPresetKey(const engine::Json& json) { return ReadEnum<PresetKey>(json, kPresetKeys); }

std::int32_t ShopItemPrice::GameCurrency() const {
    std::int64_t whole = UsdCurrency.Mantissa();
    for (int i = 0; i < UsdCurrency.Scale(); ++i) whole /= 10;  // toward zero
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("the price " + UsdCurrency.ToString() + " is no in-game amount");
    return static_cast<std::int32_t>(whole);
}

const std::optional<ShopItemPrice>& ShopOffer::CurrentPrice() const {
    if (const PriceCutSaleData* cut = PriceCutSale(); cut && cut->Price) return cut->Price;
    return Price;
}

ShopItemPrice ReadShopItemPrice(const engine::Json& json) {
    RequireObject(json, "a price");
    ShopItemPrice price;
    price.StoreProductId = ReadText(json, "store_product_id");
    if (const engine::Json* value = Member(json, "value")) price.UsdCurrency = ReadDecimal(*value);
    return price;
}

ItemContent ReadItemContent(const engine::Json& json) {
    RequireObject(json, "an item content");
    ItemContent content;
    content.Uuid = ReadText(json, "uuid");
    content.ItemType = ReadText(json, "item_type");
    content.Quantity = static_cast<std::int32_t>(ReadInteger<std::int64_t>(json, "quantity"));
    if (const engine::Json* payload = Member(json, "payload")) ToStringConverter::Read(*payload, content.Payload);
    return content;
}

CachedItemContent ReadCachedItemContent(const engine::Json& json) {
    CachedItemContent content;
    static_cast<ItemContent&>(content) = ReadItemContent(json);
    if (const engine::Json* backup = Member(json, "backup")) {
        if (!backup->is_array()) throw engine::JsonError("expected an array for \"backup\"");
        for (const auto& item : *backup) content.Backup.push_back(ReadItemContent(item));
    }
    return content;
}

std::shared_ptr<BaseShopItemSaleData> ReadSaleData(const engine::Json& json) {
    RequireObject(json, "a sale");
    const SaleType type = ReadSaleType(json.contains("sale_type") ? json["sale_type"] : engine::Json());
    std::shared_ptr<BaseShopItemSaleData> sale;
    switch (type) {
        case SaleType::PriceCut: {
            auto cut = std::make_shared<PriceCutSaleData>();
            cut->Discount = ReadInteger<std::int32_t>(json, "discount");
            if (const engine::Json* price = Member(json, "price")) cut->Price = ReadShopItemPrice(*price);
            sale = cut;
            break;
        }
        case SaleType::MoreValue: {
            auto more = std::make_shared<MoreValueSaleData>();
            more->Percents = ReadInteger<std::int32_t>(json, "percents");
            more->Content = ReadContents(json, "content");
            sale = more;
            break;
        }
        case SaleType::ExtraAmount: {
            auto extra = std::make_shared<ExtraAmountSaleData>();
            if (const engine::Json* amount = Member(json, "extra_amount")) {
                if (!amount->is_number()) throw engine::JsonError("expected a number for \"extra_amount\"");
                extra->ExtraAmount = amount->get<double>();
            }
            extra->Content = ReadContents(json, "content");
            sale = extra;
            break;
        }
        case SaleType::None: sale = std::make_shared<FallbackSaleData>(); break;
    }
    sale->saleType = type;
    return sale;
}

void ReadShopOffer(const engine::Json& json, ShopOffer& offer) {
    RequireObject(json, "an offer");
    if (const engine::Json* v = Member(json, "product_type")) offer.ProductType = ReadProductType(*v);
    offer.ProductId = ReadInteger<std::uint32_t>(json, "product_id");
    offer.Source = ReadText(json, "source");
    offer.Label = ReadText(json, "label");
    if (const engine::Json* v = Member(json, "price_type")) offer.PriceType = ReadPriceType(*v);
    if (const engine::Json* v = Member(json, "price")) offer.Price = ReadShopItemPrice(*v);
    offer.IntentJwt = ReadText(json, "intent_jwt");
    if (const engine::Json* v = Member(json, "sale")) offer.Sale = ReadSaleData(*v);
    if (const engine::Json* v = Member(json, "product")) {
        RequireObject(*v, "a product");
        liveops::ItemProduct product;
        product.ImageUrl = ReadText(*v, "image_url");
        product.DisplayNameKey = ReadText(*v, "display_name_key");
        product.ItemContent = ReadContents(*v, "content");
        offer.ItemProduct = std::move(product);
    }
    offer.LabelKey = ReadText(json, "label_key");
}

namespace {

engine::Json TextOrNull(const std::string& text) { return text.empty() ? engine::Json() : engine::Json(text); }

engine::Json PayloadJson(const std::optional<std::string>& payload) {
    if (!payload) return nullptr;
    engine::Json object = engine::ParseJson(*payload);
    if (!object.is_object()) throw engine::JsonError("a raw payload must hold a JSON object");
    return object;
}

engine::Json ContentsJson(const std::vector<CachedItemContent>& contents) {
    engine::Json list = engine::Json::array();
    for (const auto& content : contents) list.push_back(WriteCachedItemContent(content));
    return list;
}

engine::Json EnumText(const char* text) { return *text ? engine::Json(text) : engine::Json(); }

}  // namespace

engine::Json WriteShopItemPrice(const ShopItemPrice& price) {
    engine::Json json = engine::Json::object();
    json["store_product_id"] = TextOrNull(price.StoreProductId);
    // Whole amounts stay integers; others take the double whose shortest
    // text is their digits, which reads back as the same decimal.
    if (price.UsdCurrency.Scale() == 0)
        json["value"] = price.UsdCurrency.Mantissa();
    else
        json["value"] = price.UsdCurrency.ToDouble();
    return json;
}

engine::Json WriteItemContent(const ItemContent& content) {
    engine::Json json = engine::Json::object();
    json["uuid"] = TextOrNull(content.Uuid);
    json["item_type"] = TextOrNull(content.ItemType);
    json["quantity"] = content.Quantity;
    json["payload"] = PayloadJson(content.Payload);
    return json;
}

engine::Json WriteCachedItemContent(const CachedItemContent& content) {
    engine::Json json = WriteItemContent(content);
    engine::Json backup = engine::Json::array();
    for (const auto& item : content.Backup) backup.push_back(WriteItemContent(item));
    json["backup"] = std::move(backup);
    return json;
}

engine::Json WriteSaleData(const BaseShopItemSaleData& sale) {
    engine::Json json = engine::Json::object();
    json["sale_type"] = EnumText(ToString(sale.saleType));
    if (const auto* cut = dynamic_cast<const PriceCutSaleData*>(&sale)) {
        json["discount"] = cut->Discount;
        json["price"] = cut->Price ? WriteShopItemPrice(*cut->Price) : engine::Json();
    } else if (const auto* more = dynamic_cast<const MoreValueSaleData*>(&sale)) {
        json["percents"] = more->Percents;
        json["content"] = ContentsJson(more->Content);
    } else if (const auto* extra = dynamic_cast<const ExtraAmountSaleData*>(&sale)) {
        json["extra_amount"] = extra->ExtraAmount;
        json["content"] = ContentsJson(extra->Content);
    }
    return json;
}

engine::Json WriteShopOffer(const ShopOffer& offer) {
    engine::Json json = engine::Json::object();
    json["product_type"] = EnumText(ToString(offer.ProductType));
    json["product_id"] = offer.ProductId;
    json["source"] = TextOrNull(offer.Source);
    json["label"] = TextOrNull(offer.Label);
    json["price_type"] = EnumText(ToString(offer.PriceType));
    json["price"] = offer.Price ? WriteShopItemPrice(*offer.Price) : engine::Json();
    json["intent_jwt"] = TextOrNull(offer.IntentJwt);
    json["sale"] = offer.Sale ? WriteSaleData(*offer.Sale) : engine::Json();
    if (offer.ItemProduct) {
        engine::Json product = engine::Json::object();
        product["image_url"] = TextOrNull(offer.ItemProduct->ImageUrl);
        product["display_name_key"] = TextOrNull(offer.ItemProduct->DisplayNameKey);
        product["content"] = ContentsJson(offer.ItemProduct->ItemContent);
        json["product"] = std::move(product);
    } else {
        json["product"] = nullptr;
    }
    json["label_key"] = TextOrNull(offer.LabelKey);
    return json;
}

}  // namespace bfn::liveops

namespace engine {

Json JsonCodec<bfn::liveops::ItemContent>::Write(const bfn::liveops::ItemContent& value, JsonWriteContext&) {
    return bfn::liveops::WriteItemContent(value);
}

void JsonCodec<bfn::liveops::ItemContent>::Read(const Json& json, bfn::liveops::ItemContent& value) {
    value = bfn::liveops::ReadItemContent(json);
}

Json JsonCodec<bfn::liveops::CachedItemContent>::Write(const bfn::liveops::CachedItemContent& value, JsonWriteContext&) {
    return bfn::liveops::WriteCachedItemContent(value);
}

void JsonCodec<bfn::liveops::CachedItemContent>::Read(const Json& json, bfn::liveops::CachedItemContent& value) {
    value = bfn::liveops::ReadCachedItemContent(json);
}

}  // namespace engine
