#pragma once

#include <string>

#include "engine/math/decimal.h"
#include "engine/scene/object.h"
#include "leaderboards_shop/shop/controller/shop_item_view_data.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"
#include "sdk/liveops/modules/shop/shop_records.h"

namespace engine {
class Text;
}

namespace lexiburst {

// The price on a card: what the offer costs, in the store's words where it
// is real money, and the cut price beside it during a price cut.
class ShopItemPriceView : public bfn::pavilion::VisualComponent {
public:
    engine::Ref<engine::Text> _priceLabel;
    engine::Ref<engine::Text> _salePriceLabel;
    std::string _adTerm;
    std::string _freeTerm;
    bfn::pavilion::Sequence _default;
    bfn::pavilion::Sequence _priceCut;

    void Populate(const ShopItemViewData& viewData);
    void ApplySalePriceCut(const ShopItemViewData& viewData);

    // The store's text with the pound sign made plain; other currencies as given.
    static std::string NormalizePriceString(const std::string& price, const engine::Decimal& amount, const std::string& currency);
    // The normalised text when the font draws all of it; else the currency
    // code, a blank and the amount, with what the font still cannot draw
    // left blank.
    static std::string GetPriceText(const std::string& price, const engine::Decimal& amount, const std::string& currency,
                                    const std::string& font);
    // What the label says for the kind of price; empty for a kind it does
    // not know, with an error logged.
    std::string GetPriceLabelText(bfn::liveops::PriceType kind, const std::string& priceText, std::int32_t gameCurrency) const;

private:
    void WriteLabel(engine::Text* label, const ShopItemViewData& viewData, const std::string& priceString, const engine::Decimal& price,
                    const std::optional<bfn::liveops::ShopItemPrice>& offerPrice);

    std::shared_ptr<bfn::ILogger<ShopItemPriceView>> _logger;
};

}  // namespace lexiburst
