/*
 * Reads the packaged price table, checks it and answers price lookups from it. FromResources loads
 * the JSON, ReadProducts turns it into records, and the finished map moves into the store that
 * GetProductMetadata searches. ReadProducts throws at the first bad entry and FromResources
 * catches it, so one malformed product empties the whole list.
 */
#include "host_bridge/host/desktop_store.h"

#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/math/decimal.h"
#include "engine/resources/resources.h"
#include "leaderboards_shop/shop/catalog/purchasing_manager.h"

namespace lexiburst {

namespace {

// Checks the form alone: "USD" passes, "usd" and "US" do not, and no list of real currencies is
// consulted.
bool IsCurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (const char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Integers are tested before numbers in general, so 8 becomes a decimal without passing through a
// double, while 7.99 written as a number does pass through one. Other JSON types give nothing,
// which the caller reports.
std::optional<engine::Decimal> ReadAmount(const engine::Json& json) {
    if (json.is_string()) return engine::Decimal::Parse(json.get_ref<const std::string&>());
    if (json.is_number_integer()) return engine::Decimal(json.get<std::int64_t>());
    if (json.is_number()) return engine::Decimal::FromDouble(json.get<double>());
    return std::nullopt;
}

}  // namespace

std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> DesktopStore::ReadProducts(const engine::Json& json) {
    if (!json.is_object()) throw engine::JsonError("the store's products are not an object");
    std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> products;
    for (const auto& [id, entry] : json.items()) {
        // Only builds the exception; each check throws it itself.
        const auto fail = [&id](const std::string& why) { return engine::JsonError("store product \"" + id + "\": " + why); };
        if (!entry.is_object()) throw fail("not an object");
        const auto price = entry.find("price");
        if (price == entry.end() || !price->is_string()) throw fail("\"price\" is not a text");
        const auto amountMember = entry.find("amount");
        // A missing member and an unreadable one both end as nullopt, so one check covers the two.
        const std::optional<engine::Decimal> amount = amountMember == entry.end() ? std::nullopt : ReadAmount(*amountMember);
        if (!amount) throw fail("\"amount\" is not a decimal");
        const auto currency = entry.find("currency");
        if (currency == entry.end() || !currency->is_string() || !IsCurrencyCode(currency->get<std::string>()))
            throw fail("\"currency\" is not an ISO currency code");
        products.insert_or_assign(id, bfn::liveops::LiveOpsStoreProductMetadata(price->get<std::string>(), *amount,
                                                                                currency->get<std::string>()));
    }
    return products;
}

std::shared_ptr<DesktopStore> DesktopStore::FromResources() {
    // Assigned only once ReadProducts has returned, so after an exception it is still empty.
    std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> products;
    try {
        if (const auto json = engine::Resources::LoadJson(ProductsResource)) {
            products = ReadProducts(*json);
        } else {
            engine::Log::Error(std::string("[DesktopStore] No product table at ") + ProductsResource + ": the store sells nothing");
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[DesktopStore] The product table is unusable, the store sells nothing: ") + e.what());
    }
    return std::make_shared<DesktopStore>(std::move(products));
}

bfn::liveops::LiveOpsStoreProductMetadata DesktopStore::GetProductMetadata(const std::string& storeProductId) const {
    const auto it = _products.find(storeProductId);
    if (it == _products.end()) throw UnknownStoreProductException(storeProductId);
    return it->second;
}

}  // namespace lexiburst
