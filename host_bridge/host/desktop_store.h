#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace lexiburst {

// The store's price list on the desktop, which has no platform store: a
// packaged table from store product id to the price text, amount and ISO
// currency code a store would give.
class DesktopStore {
public:
    // {"<storeProductId>": {"price": "$7.99", "amount": "7.99", "currency": "USD"}, ...}
    static constexpr const char* ProductsResource = "_ProjectResources/Store/Products";

    explicit DesktopStore(std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> products)
        : _products(std::move(products)) {}

    // The packaged table; a missing or malformed one is logged and sells nothing.
    static std::shared_ptr<DesktopStore> FromResources();
    // Throws engine::JsonError naming the product whose entry is malformed:
    // not an object, a price that is no text, an amount that is no decimal
    // (a number or its text), a currency that is not three capital letters.
    static std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> ReadProducts(const engine::Json& json);

    // Throws UnknownStoreProductException for an id not in the table.
    bfn::liveops::LiveOpsStoreProductMetadata GetProductMetadata(const std::string& storeProductId) const;

    const std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata>& Products() const { return _products; }

private:
    std::map<std::string, bfn::liveops::LiveOpsStoreProductMetadata> _products;
};

}  // namespace lexiburst
