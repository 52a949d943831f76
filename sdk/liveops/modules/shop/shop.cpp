/*
 * Turns the shop catalogue's JSON into a Shop and back, and derives the list of store products
 * from its offers. Reading works from the top down: the codec's Read goes through sections to
 * items, and the helpers return finished records. A member of the wrong shape ends the whole read
 * with an engine::JsonError, and the caller's Shop is replaced only once everything, the derived
 * product list included, is ready. Writing uses the same member names as reading and puts null
 * where an optional value is absent.
 */
#include "sdk/liveops/modules/shop/shop.h"

#include <algorithm>

#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "sdk/liveops/core/json_members.h"

namespace bfn::liveops {

namespace {

using namespace json_members;

const engine::Json& RequireObject(const engine::Json& json, const char* what) {
    if (!json.is_object()) throw engine::JsonError(std::string("expected an object for ") + what);
    return json;
}

// Tells a missing list from a malformed one: the first gives a null pointer, which callers treat
// as no entries, the second throws. The pointer refers to the caller's JSON and must not outlive
// it.
const engine::Json* ArrayMember(const engine::Json& json, const char* key) {
    const engine::Json* list = Member(json, key);
    if (list && !list->is_array()) throw engine::JsonError(std::string("expected an array for \"") + key + "\"");
    return list;
}

// Looks for the member before reading it, so a count the server left out stays absent and is not
// confused with a sent 0.
template <typename T>
std::optional<T> ReadOptionalInteger(const engine::Json& json, const char* key) {
    if (!Member(json, key)) return std::nullopt;
    return ReadInteger<T>(json, key);
}

// Tests presence, not value: an optional holding 0 is written as 0, and only an empty one as null.
template <typename T>
engine::Json OptionalJson(const std::optional<T>& value) {
    return value ? engine::Json(*value) : engine::Json();
}

engine::Json TextOrNull(const std::string& text) { return text.empty() ? engine::Json() : engine::Json(text); }

ShopItem ReadItem(const engine::Json& json) {
    RequireObject(json, "a shop item");
    ShopItem item;
    item.CatalogProductId = ReadInteger<std::uint32_t>(json, "catalog_product_id");
    if (const engine::Json* limit = Member(json, "purchase_limit")) {
        RequireObject(*limit, "a purchase limit");
        PurchaseLimit read;
        read.CooldownTimeLeft = ReadOptionalInteger<std::int64_t>(*limit, "cooldown_time_left");
        read.NextCooldown = ReadInteger<std::int64_t>(*limit, "next_cooldown");
        read.RemainingPurchases = ReadOptionalInteger<std::uint32_t>(*limit, "remaining_purchases");
        read.MaxPurchases = ReadOptionalInteger<std::uint32_t>(*limit, "max_purchases");
        item.PurchaseLimit = read;
    }
    if (const engine::Json* position = Member(json, "position")) {
        RequireObject(*position, "a position");
        item.Position = ShopItemPosition{ReadInteger<std::int32_t>(*position, "row"),
                                         ReadInteger<std::int32_t>(*position, "column")};
    }
    // An item with an offer gets a ShopOffer of its own, filled in place. Without one the pointer
    // stays null, which WriteItem and CollectStoreProductIds check for.
    if (const engine::Json* offer = Member(json, "offer")) {
        item.ShopOffer = std::make_shared<ShopOffer>();
        ReadShopOffer(*offer, *item.ShopOffer);
    }
    return item;
}

CatalogPreset ReadPreset(const engine::Json& json) {
    RequireObject(json, "a preset");
    CatalogPreset preset;
    if (const engine::Json* key = Member(json, "key")) preset.Key = ReadPresetKey(*key);
    preset.validTo = ReadInteger<std::int32_t>(json, "valid_to");
    // An entry that is not an object throws, null included, whereas a null section of the
    // catalogue reads as an empty one.
    if (const engine::Json* list = ArrayMember(json, "localisations"))
        for (const auto& entry : *list)
            preset.Localisations.push_back({ReadText(RequireObject(entry, "a localisation"), "disclaimer_text")});
    return preset;
}

engine::Json WriteItem(const ShopItem& item) {
    engine::Json json = engine::Json::object();
    json["catalog_product_id"] = item.CatalogProductId;
    if (item.PurchaseLimit) {
        const PurchaseLimit& limit = *item.PurchaseLimit;
        // The nested braces make a JSON object because each inner pair starts with a string.
        // Absent limits are written as null rather than left out, so the member names are the same
        // for every limit.
        json["purchase_limit"] = {{"cooldown_time_left", OptionalJson(limit.CooldownTimeLeft)},
                                  {"next_cooldown", limit.NextCooldown},
                                  {"remaining_purchases", OptionalJson(limit.RemainingPurchases)},
                                  {"max_purchases", OptionalJson(limit.MaxPurchases)}};
    } else {
        json["purchase_limit"] = nullptr;
    }
    json["position"] = item.Position ? engine::Json{{"row", item.Position->Row}, {"column", item.Position->Column}}
                                     : engine::Json();
    json["offer"] = item.ShopOffer ? WriteShopOffer(*item.ShopOffer) : engine::Json();
    return json;
}

engine::Json WritePreset(const CatalogPreset& preset) {
    engine::Json json = engine::Json::object();
    // No key and the key None both become null, so the written form does not keep them apart.
    json["key"] = preset.Key && *preset.Key != PresetKey::None ? engine::Json(ToString(*preset.Key)) : engine::Json();
    json["valid_to"] = preset.validTo;
    // Created as an array up front, so a preset without localisations writes an empty list and not
    // null.
    engine::Json localisations = engine::Json::array();
    for (const auto& localisation : preset.Localisations)
        localisations.push_back({{"disclaimer_text", TextOrNull(localisation.DisclaimerText)}});
    json["localisations"] = std::move(localisations);
    return json;
}

}  // namespace

// Walks sections and items in stored order and keeps the first sighting of each id. Take an offer
// priced at product a and cut to b, followed by an offer priced at b: the first adds a, then b,
// and the second finds b already listed and adds nothing.
std::vector<std::string> CollectStoreProductIds(const Shop& shop) {
    std::vector<std::string> ids;
    const auto add = [&ids](const std::string& id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    for (const auto& [name, section] : shop.Sections) {
        for (const ShopItem& item : section.Items) {
            const ShopOffer* offer = item.ShopOffer.get();
            if (!offer || offer->PriceType != PriceType::PriceReal) continue;
            const std::string regular = offer->Price ? offer->Price->StoreProductId : std::string();
            add(regular);
            // The comparison only spares a search when the price is not cut to another product;
            // add would drop the repeated id anyway.
            if (const auto& current = offer->CurrentPrice(); current && current->StoreProductId != regular)
                add(current->StoreProductId);
        }
    }
    return ids;
}

// Accepts null because the cache logs through it even when there is no catalogue. A shop with id
// 7, two sections and three product ids gives "Shop 7 (2 sections, 3 store products)".
std::string DescribeShop(const std::shared_ptr<Shop>& shop) {
    if (!shop) return "null";
    return "Shop " + std::to_string(shop->Id) + " (" + std::to_string(shop->Sections.size()) + " sections, " +
           std::to_string(shop->StoreProductIds.size()) + " store products)";
}

}  // namespace bfn::liveops

namespace engine {

// StoreProductIds is left out because Read works it out again from the offers, so a stored list
// can never disagree with them.
Json JsonCodec<bfn::liveops::Shop>::Write(const bfn::liveops::Shop& shop, JsonWriteContext&) {
    Json json = Json::object();
    json["id"] = shop.Id;
    json["config_ref"] = shop.ConfigRef.empty() ? Json() : Json(shop.ConfigRef);
    json["preset"] = shop.Preset ? bfn::liveops::WritePreset(*shop.Preset) : Json();
    Json sections = Json::object();
    for (const auto& [name, section] : shop.Sections) {
        Json items = Json::array();
        for (const auto& item : section.Items) items.push_back(bfn::liveops::WriteItem(item));
        sections[name] = {{"items", std::move(items)}};
    }
    json["sections"] = std::move(sections);
    return json;
}

void JsonCodec<bfn::liveops::Shop>::Read(const Json& json, bfn::liveops::Shop& shop) {
    using namespace bfn::liveops;
    using namespace bfn::liveops::json_members;
    RequireObject(json, "a catalogue");
    // Filled aside and moved into shop at the very end, so an exception halfway leaves the
    // caller's catalogue as it was.
    Shop read;
    read.Id = ReadInteger<std::int32_t>(json, "id");
    read.ConfigRef = ReadText(json, "config_ref");
    if (const Json* preset = Member(json, "preset")) read.Preset = ReadPreset(*preset);
    // An empty list stands for no sections too, as servers whose language
    // cannot tell an empty map from an empty list write it.
    if (const Json* sections = Member(json, "sections"); sections && !(sections->is_array() && sections->empty())) {
        // Only an empty list passes as no sections; a list with entries carries no section names
        // and is refused here.
        RequireObject(*sections, "\"sections\"");
        for (const auto& [name, section] : sections->items()) {
            ShopSection readSection;
            try {
                // A null section stays in the catalogue under its name, without items, and so
                // still counts in DescribeShop.
                if (!section.is_null()) {
                    RequireObject(section, "a section");
                    if (const Json* items = ArrayMember(section, "items"))
                        for (const auto& item : *items) readSection.Items.push_back(ReadItem(item));
                }
            } catch (const JsonError& error) {
                // Hands the section's name to the error on its way out, so a failure inside one
                // item can be traced to its section.
                throw error.InMember(name);
            }
            read.Sections[name] = std::move(readSection);
        }
    }
    // Has to come after the loop, since it reads the finished sections, and before the move that
    // hands them over.
    read.StoreProductIds = CollectStoreProductIds(read);
    shop = std::move(read);
}

}  // namespace engine
